/*
 * Connects the clips of a betting screen to the board that holds the stakes. Most touches pass
 * through hook(), which runs the action, redraws the digits and buttons, and then tells the owner.
 * Whether a button is visible depends on the open flag, the shared total bet and whether the board
 * can repeat a bet. The hooks themselves belong to the list that the caller passes to open().
 */
#include "games/numbers/single_board_view.h"

#include "games/numbers/open_buttons.h"
#include "games/shared_sounds.h"
#include "model/random_pick.h"

namespace tozaro::numbers {
namespace {

/// The chips that a stake is shown as, from the bottom of the stack.
std::vector<int> coinsOf(int stake) {
    // Takes the largest chips first, each as often as it fits: 688 becomes 500, 100, 50, 10, 10,
    // 10, 5, 2, 1. The chip of 1 takes up any rest, and a stake of 0 gives an empty stack.
    std::vector<int> coins;
    for (const int coin : {500, 100, 50, 10, 5, 2, 1}) {
        coins.insert(coins.end(), stake / coin, coin);
        stake %= coin;
    }
    return coins;
}

} // namespace

// The root, the board and the messages are held by reference and must outlive the view. The
// position clips are counted by the board's size, so a digit is also its clip's index.
SingleBoardView::SingleBoardView(Root& root, const Object& screen, SingleBoard& board,
                                 const Messages& messages, Task changed)
    : root_(root), screen_(screen), board_(board), messages_(messages),
      changed_(std::move(changed)), mono_positionsArray(screen.numbered("mono_bet", board.size())),
      odd_btn_(screen["mono_odd_btn"]), even_btn_(screen["mono_even_btn"]),
      double_btn_(screen["mono_double_btn"]), clear_btn_(screen["mono_clear_btn"]),
      previous_btn_(screen["mono_previous_btn"]), bet_btn_(screen["mono_bet_btn"]) {}

void SingleBoardView::open(Handles& hooks, const Task& buyTicket_fn) {
    hookDigits(hooks);
    hookQuickBets(hooks);
    hooks += hook(double_btn_, Event::press, [this] { double_fn(); });
    hooks += hook(clear_btn_, Event::press, [this] { clearAll_mouseEvent_fn(); });
    hooks += hook(previous_btn_, Event::click, [this] { board_.repeat_bet(); });
    // Buying does not pass through hook(), so no redraw and no changed_() follow from here.
    hooks += bet_btn_.on(Event::click, buyTicket_fn);
    open_ = true;
    showButtons();
}

// Hides the buttons but unhooks nothing, and the stakes on the digits stay as they were last
// drawn.
void SingleBoardView::close() {
    open_ = false;
    showButtons();
}

// The action is copied into the handler, which outlives this call.
Handle SingleBoardView::hook(const Object& control, Event event, const Task& action) {
    return control.on(event, [this, action] {
        action();
        showChange();
    });
}

void SingleBoardView::showChange() {
    show();
    changed_();
}

void SingleBoardView::hookDigits(Handles& hooks) {
    for (int digit = 0; digit < board_.size(); ++digit) {
        const Object& position = mono_positionsArray[digit];
        hooks += hook(position, Event::press, [this, digit] { addBets_fn(digit); });
        hooks += hook(position, Event::right_press, [this, digit] { board_.takeBackAll(digit); });
    }
}

void SingleBoardView::hookQuickBets(Handles& hooks) {
    hooks += hook(odd_btn_, Event::click, [this] {
        board_.odd_bet_fn();
        root_.sounds.play(sounds::mono_button_snd);
    });
    hooks += hook(even_btn_, Event::click, [this] {
        board_.even_bet_fn();
        root_.sounds.play(sounds::mono_button_snd);
    });
    // openPicks() knows nothing of hook(), so the redraw and the report to the owner are asked for
    // here.
    openPicks(hooks, screen_, "mono_Rand_", {2, 4, 6, 8}, Event::click, [this](int count) {
        RandPick_function(count);
        showChange();
    });
}

void SingleBoardView::addBets_fn(int digit) {
    const Placing outcome = board_.addCoin(digit);
    if (outcome == Placing::placed)
        root_.sounds.play(sounds::mono_chipplace);
    else if (outcome == Placing::no_credit)
        messages_.showLabel("top_up");
}

// The old bet is given back first, so the picked digits start from an empty board. A coin refused
// for lack of credit does not stop the loop, so the sound and the label can each come more than
// once.
void SingleBoardView::RandPick_function(int count) {
    board_.refund();
    for (const int digit : selectRandomNumbers(root_.platform.random, count, board_.size()))
        addBets_fn(digit);
}

void SingleBoardView::double_fn() {
    if (board_.double_fn())
        root_.sounds.play(sounds::mono_button_snd);
    else
        messages_.showLabel("top_up");
}

void SingleBoardView::clearAll_mouseEvent_fn() {
    board_.refund();
    root_.sounds.play(sounds::mono_removechip);
}

void SingleBoardView::show() {
    for (int digit = 0; digit < board_.size(); ++digit)
        displayCoin_fn(digit);
    showButtons();
}

// The text on the clip serves as the record of what was last drawn: while it matches the stake,
// the chips are left alone. When a stake goes from 12 to 17, the stack changes from 10, 2 to 10,
// 5, 2. A stake of 0 is written as empty text.
void SingleBoardView::displayCoin_fn(int digit) {
    const int stake = board_.stakeOn(digit);
    const QString text = stake > 0 ? QString::number(stake) : QString();
    const Object& position = mono_positionsArray[digit];
    const Object bet_txt = position["bet_txt"];
    if (bet_txt.text() == text)
        return;
    bet_txt.setText(text);
    const std::vector<int> coins = coinsOf(stake);
    position.set("coins_array", QVariantList(coins.begin(), coins.end()));
}

// Reads the total bet from the shared state, so it has to run after the board has changed. While
// betting is closed it hides all six buttons.
void SingleBoardView::showButtons() const {
    odd_btn_.setVisible(open_);
    even_btn_.setVisible(open_);
    for (const Object& button : {double_btn_, clear_btn_, bet_btn_})
        button.setVisible(open_ && root_.sfs_global.total_bet > 0);
    previous_btn_.setVisible(open_ && board_.canRepeat());
}

} // namespace tozaro::numbers
