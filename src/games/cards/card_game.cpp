/*
 * Runs a card game from the first chip to the end of the result display, with the differences
 * between games read from the CardRow. Touches on the board and buttons change board_, and
 * showStakes() then brings the cards, the buttons and the money up to date. For a draw, onResult()
 * gives the wheel its target, StartSpin() turns it, and timed callbacks lead through the bonus,
 * show_Result() and winpop_timercomplete_fn(). The draw and its win are shared through sfs_global,
 * which the steps read in turn.
 */
#include "games/cards/card_game.h"

#include "model/random_pick.h"

namespace tozaro::cards {
namespace {

constexpr int wheel_sound_loops = 5;
// Time between Show_Final_Bonus() and show_Result(), which puts the bonus away again.
constexpr Duration bonus_shown_for = 1200ms;
constexpr Duration win_shown_for = 5s;
constexpr Duration loss_shown_for = 4s;

} // namespace

CardGame::CardGame(Root& owner, const CardRow& card_row, PrintHooks& printer)
    : Game(owner, card_row, printer), row_(card_row), board_(sfs_global, row_.deck, row_.limits),
      board_view_(scene, row_, board_),
      buttons_(scene, row_.descriptor.prefix, row_.captions, board_, sfs_global),
      wheel_(scene, root.scheduler), result_(scene, row_), history_(scene, row_) {}

void CardGame::Inital_Scene() {
    // A bonus of 1 stands for no bonus.
    sfs_global.bonus = 1;
    if (row_.countdown == Countdown::seconds)
        scene["timer_mc"].set("period", sfs_global.game_total_counter);
    if (row_.has_clock)
        clock_.emplace(scene, row_, root.scheduler, sfs_global);
    reset_game_scene();
    // The wheel starts at rest on the card of the last draw, so winNo must already be set when the
    // scene is built.
    wheel_.lastWheel_Pos(row_.deck.anglesOf(winCard()));
    history_.lasthistory(sfs_global);
}

void CardGame::reset_game_scene() {
    showMoney();
    result_.reset();
}

void CardGame::Play_Sound(const Sound& sound) {
    if (!mute_)
        root.sounds.play(sound);
}

// The button is lit while the sound is off. The flag is read when a sound is about to start, so it
// governs the sounds that follow.
void CardGame::Toggle_Sound() {
    mute_ = !mute_;
    scene[row_.own("_music_btn")].setLit(mute_);
}

void CardGame::openBoard(Handles& hooks) {
    // Taking back from a card counts as one chip or none, while taking back from a line counts
    // whatever the board reports. showTakenBack() gets the count in both cases.
    board_view_.open(
        hooks,
        {.stake_card = [this](int card) { bettingStarts(card); },
         .take_back_card = [this](int card) { showTakenBack(board_.remove_lastBet(card) ? 1 : 0); },
         .stake_line = [this](int line) { row_column_fn(line); },
         .take_back_line =
             [this](int line) { showTakenBack(board_.row_column_betremoving_fn(line)); },
         .pick_at_random = [this](int count) { random_clicked(count); }});
    buttons_.open(hooks, {.double_up = [this] { double_bet_clicked(); },
                          .clear = [this] { clear_all_bet(); },
                          .repeat = [this] { repeat_bet_clicked(); },
                          .bet = [this] { PurchaseTicket_fn(); }});
    if (row_.has_sound_switch)
        hooks += scene[row_.own("_music_btn")].on(Event::click, [this] { Toggle_Sound(); });
}

void CardGame::closeBoard() {
    board_view_.close();
    buttons_.close();
}

void CardGame::onChipChosen() {
    sayInLine(row_.says.place_chips);
    Play_Sound(sounds::coin_clickSnd);
}

void CardGame::bettingStarts(int card) {
    showChip(board_.placeOnCard(card));
    showStakes();
}

// One touch can give several outcomes, and each is shown in turn, so chips placed and refusals may
// mix. The stakes are redrawn once, after the last of them.
void CardGame::row_column_fn(int line) {
    for (const Outcome outcome : board_.placeOnLine(line))
        showChip(outcome);
    showStakes();
}

// The board is refunded before the new chips are placed, so a random pick replaces the earlier
// stakes instead of adding to them. A refused card does not stop the ones after it.
void CardGame::random_clicked(int count) {
    clear_all_bet();
    for (const int card : selectRandomNumbers(root.platform.random, count, board_.size()))
        showChip(board_.placeOnCard(card));
    showStakes();
}

void CardGame::double_bet_clicked() {
    // In the last second of betting a lit button no longer follows the board.
    if (sfs_global.total_bet == 0)
        return;
    const Outcome outcome = board_.double_bet();
    if (outcome.kind == Outcome::placed)
        Play_Sound(sounds::click_sound);
    else if (outcome.kind != Outcome::no_credit || row_.says.double_tells_short_balance)
        showRefusal(outcome);
    showStakes();
}

void CardGame::repeat_bet_clicked() {
    // When there is nothing to repeat, neither a sound nor a redraw follows.
    if (!board_.repeat_bet())
        return;
    Play_Sound(sounds::click_sound);
    showStakes();
}

// Unlike the clear without refund, this leaves a grid card's hover or press mark as it is.
void CardGame::clear_all_bet() {
    Play_Sound(sounds::click_sound);
    board_.refund();
    showStakes();
}

void CardGame::showChip(Outcome outcome) {
    if (outcome.kind != Outcome::placed) {
        showRefusal(outcome);
        return;
    }
    sayInLine(row_.says.place_chips);
    Play_Sound(sounds::click_sound);
}

// Rows with refusals_in_line put every refusal in the text line. The others show a label for
// missing credit and a banner for a limit. A minimum of 2 reads "MINIMUM BET IS:2", and any other
// kind that is not no_credit is worded as a maximum.
void CardGame::showRefusal(Outcome outcome) {
    const bool no_credit = outcome.kind == Outcome::no_credit;
    const QString limit_text =
        (outcome.kind == Outcome::under_minimum ? "MINIMUM BET IS:" : "MAXIMUM BET IS:") +
        QString::number(outcome.limit);
    if (row_.says.refusals_in_line)
        messages.showInLine(no_credit ? "TOPUP PLEASE!!" : limit_text);
    else if (no_credit)
        messages.showLabel("top_up");
    else
        messages.showInBanner(limit_text);
}

void CardGame::sayInLine(const QString& text) const {
    if (!text.isEmpty())
        messages.showInLine(text);
}

// Sounds once per chip, so 0 is silent, but the stakes are redrawn even then.
void CardGame::showTakenBack(int chips) {
    for (int chip = 0; chip < chips; ++chip)
        Play_Sound(sounds::clear_sound);
    showStakes();
}

void CardGame::showStakes() {
    board_view_.Show_BetPos_Value();
    buttons_.blackAndWhite_buttons();
    showMoney();
}

void CardGame::showEmptyBoard() {
    board_view_.clearHighlights();
    showStakes();
}

void CardGame::showCountdown(int seconds) {
    // 125 seconds show as "02:05". The 0 in front is fixed, so the format fits times below ten
    // minutes.
    if (row_.countdown == Countdown::minutes)
        scene["timer_txt"].setText(QString("0%1:").arg(seconds / 60) + padded(seconds % 60, 2));
    else
        scene["timer_mc.timer_txt"].setText(padded(seconds, 2));
}

void CardGame::showElapsed(int seconds_left) {
    // The frame is the number of seconds gone by: with a period of 90 and 30 seconds left, frame
    // 60.
    if (row_.countdown == Countdown::seconds)
        scene["timer_mc"].gotoAndStop(sfs_global.game_total_counter - seconds_left);
}

void CardGame::showTick(int seconds) {
    // Runs at each tick from closes_at on, so the text comes back if another message has replaced
    // it.
    if (row_.repeats_no_more && seconds <= row_.cycle.closes_at)
        messages.showInLine(row_.no_more_text);
}

void CardGame::resetWin() {
    if (!row_.win_text.zeroed_mid_period)
        return;
    forgetWin();
    result_.zeroWin();
}

// StartSpin() hands the wheel no target, so the angles of the drawn card have to be set here
// before it.
void CardGame::onResult() {
    wheel_.fnOnSetWinCard(row_.deck.anglesOf(winCard()));
}

void CardGame::StartSpin() {
    result_.showSpinning();
    // Checks mute_ itself because playChannel() does not go through Play_Sound().
    if (!mute_)
        sfx_channel_ = root.sounds.playChannel(sounds::Snd_Card_Wheel, wheel_sound_loops);
    wheel_.StartSpin([this] {
        result_.Show_Final_Bonus(sfs_global.bonus);
        Delay_interval_ = root.scheduler.after(bonus_shown_for, [this] { show_Result(); });
    });
}

void CardGame::show_Result() {
    result_.putBonusAway(sfs_global.bonus);
    // Both flags drop before the result is drawn, once the wheel and the bonus are done.
    sfs_global.draw_wait = sfs_global.draw_completed = false;
    fnOnSetWheelWin();
}

void CardGame::fnOnSetWheelWin() {
    result_.showCard(winCard(), sfs_global.win_amount);
    board_view_.markWinner(sfs_global.winNo);
    showNextDraw();
    showMoney();
    // The history is refreshed only now, after the spin, so that the strip does not give the card
    // away while the wheel turns.
    history_.lasthistory(sfs_global);
    const bool won = sfs_global.win_amount > 0;
    if (won)
        announceWin();
    else
        sayInLine(row_.says.no_win);
    // A win stays up for 5 seconds and a loss for 4 before the board is cleared.
    sfs_global.winpop_timer = root.scheduler.after(won ? win_shown_for : loss_shown_for,
                                                   [this] { winpop_timercomplete_fn(); });
}

void CardGame::announceWin() {
    Play_Sound(sounds::Snd_Card_Win);
    if (!row_.says.won.isEmpty())
        messages.showInLine(row_.says.won + sfs_global.win_amount.plain());
    if (row_.banner_tells_win)
        messages.showLabel("you_win");
    result_.celebrate(sfs_global.bonus, sfs_global.win_amount);
}

// Ends the display of a result, for a win and a loss alike. The stakes have been played, so they
// go through clear_all_bet_position() and not through clear_all_bet(), which would refund them.
void CardGame::winpop_timercomplete_fn() {
    forgetWin();
    result_.end();
    clear_all_bet_position();
    endResultDisplay();
}

} // namespace tozaro::cards
