/*
 * Draws the stakes of a CardBoard on the screen's cards and lines, and passes touches on to the
 * BoardActions callbacks without changing the board itself. Cards and lines are known by index,
 * and the same index must mean the same thing in the screen objects, the deck and the board. Decks
 * in lines and decks in a grid have different object names and marks, so most methods branch on
 * inLines(). The row and the board are held by reference and must outlive the view.
 */
#include "games/cards/board_view.h"

#include <algorithm>

namespace tozaro::cards {
namespace {

// The frames of a line card's `chip_high` and of a grid card's `base`.
constexpr int winning_mark = 3;
// Hovering stops at this frame and a click plays on from it; moving out goes back to frame 1.
constexpr int touched_base = 2;
constexpr int winning_base = 5;

// A grid's cards are found by number and those of a deck in lines by their key. Either way the
// order must be the board's card order, because stakes are later read with the same index.
std::vector<Object> findCards(const Object& screen, const CardRow& row) {
    if (!row.inLines())
        return screen.numbered("bet", row.deck.size());
    std::vector<Object> cards;
    for (const QString& key : row.deck.keys())
        cards.push_back(screen[key]);
    return cards;
}

// Suits come first and ranks after them, so the line of rank r stands at suits.size() + r.
// Show_BetPos_Value() pairs this list with board_.lines() by index, so both must keep the same
// order.
std::vector<Object> findLines(const Object& screen, const CardRow& row) {
    const QStringList& ranks = row.deck.ranks();
    std::vector<Object> lines;
    lines.reserve(suits.size() + ranks.size());
    for (int suit = 0; suit < suits.size(); ++suit)
        lines.push_back(
            screen[row.inLines() ? "suite_" + suits[suit] : QString("row%1").arg(suit)]);
    for (int rank = 0; rank < ranks.size(); ++rank)
        lines.push_back(
            screen[row.inLines() ? "street_" + ranks[rank] : QString("col%1").arg(rank)]);
    return lines;
}

// No stake empties the text instead of showing a 0.
void showFigure(const Object& position, int stake) {
    position["value_txt"].setText(stake > 0 ? QString::number(stake) : QString());
}

} // namespace

BoardView::BoardView(const Object& screen, const CardRow& row, const CardBoard& board)
    : row_(row), board_(board), betPos_array_(findCards(screen, row)),
      lines_(findLines(screen, row)) {
    if (row.inLines())
        return;
    // Only grids get this far: their random-pick buttons are set up, and each card's icon is
    // chosen by frame. Frames count from 1, so card 0 takes frame 1.
    init_rand_btns(screen);
    for (int card = 0; card < board.size(); ++card)
        betPos_array_[card]["icons"].gotoAndStop(card + 1);
}

void BoardView::init_rand_btns(const Object& screen) {
    for (const int val : row_.random_picks) {
        // The size is read before the push, so the names end in 1, 2, 3 and so on, while the
        // caption is the number of cards to pick.
        rand_array_.push_back(screen[row_.own("_rand") + QString::number(rand_array_.size() + 1)]);
        rand_array_.back()["txt"].setText(QString::number(val));
    }
}

// The hooks go to the caller through `hooks`, and the view keeps none of them. close() therefore
// only darkens the random-pick buttons and unhooks nothing.
void BoardView::open(Handles& hooks, const BoardActions& actions) const {
    for (int card = 0; card < board_.size(); ++card)
        hookCard(hooks, card, actions);
    for (int line = 0; line < std::ssize(lines_); ++line) {
        hooks += lines_[line].on(Event::press, std::bind_front(actions.stake_line, line));
        hooks += lines_[line].on(Event::right_press, std::bind_front(actions.take_back_line, line));
    }
    for (int pick = 0; pick < std::ssize(rand_array_); ++pick) {
        rand_array_[pick].setLit(true);
        // Binds the size of the pick, not the index of the button, since that is what
        // pick_at_random expects.
        hooks += rand_array_[pick].on(
            Event::click, std::bind_front(actions.pick_at_random, row_.random_picks[pick]));
    }
}

void BoardView::hookCard(Handles& hooks, int card, const BoardActions& actions) const {
    const Object& position = betPos_array_[card];
    hooks += position.on(Event::click, std::bind_front(actions.stake_card, card));
    hooks += position.on(Event::right_press, std::bind_front(actions.take_back_card, card));
    if (row_.inLines())
        return;
    // Captured by value in the three hooks below, because they run long after this local is gone.
    const Object base = position["base"];
    hooks += position.on(Event::click, [base] { base.gotoAndPlay(touched_base); });
    hooks += position.on(Event::over, [base] { base.gotoAndStop(touched_base); });
    hooks += position.on(Event::out, [base] { base.gotoAndStop(1); });
}

void BoardView::close() const {
    for (const Object& button : rand_array_)
        button.setLit(false);
}

void BoardView::Show_BetPos_Value() const {
    for (int card = 0; card < board_.size(); ++card) {
        const Object& position = betPos_array_[card];
        Display_Coins(position, board_.stakeOn(card));
        showFigure(position, board_.stakeOn(card));
        if (row_.inLines())
            position["chip_high"].setLit(board_.isMarked(card));
    }
    // A line has no stake of its own here, only the tally that the board works out. Its coin is
    // shown in both layouts, its figure only for a deck in lines.
    for (int line = 0; line < std::ssize(lines_); ++line) {
        const int tally = board_.lines()[line].value();
        Display_Coins(lines_[line], tally);
        if (row_.inLines())
            showFigure(lines_[line], tally);
    }
}

/// Frame 1 is no stake; each further frame stands for one more chip value that the stake reaches.
void BoardView::Display_Coins(const Object& position, int stake) const {
    // With chips of 1, 2, 5 and 10, a stake of 7 reaches three of them and shows frame 4. The
    // count does not depend on the order of the chips.
    const auto reached = std::ranges::count_if(
        row_.chips.chips, [stake](const ChipButton& chip) { return chip.coin_value <= stake; });
    position.gotoAndStop(1 + static_cast<int>(reached));
}

void BoardView::clearHighlights() const {
    if (row_.inLines())
        return;
    for (const Object& position : betPos_array_)
        position["base"].gotoAndStop(1);
}

// A deck in lines turns the number into a card key and looks up its place, while a grid takes the
// number itself as the card's index. If wholeUpTo() yields no index, no grid card is marked.
void BoardView::markWinner(double number) const {
    if (row_.inLines()) {
        const auto card = row_.deck.keys().indexOf(row_.deck.wincard_name(number));
        betPos_array_[card]["chip_high"].gotoAndStop(winning_mark);
    } else if (const std::optional<int> card = wholeUpTo(number, board_.size() - 1)) {
        betPos_array_[*card]["base"].gotoAndStop(winning_base);
    }
}

} // namespace tozaro::cards
