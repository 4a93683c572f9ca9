/*
 * Extends a Board of cards with lines, one for each suit and rank. A chip on a line is laid as one
 * chip on each of its cards, and those are what the purse pays for; the line only notes the chip
 * in its own list. Removing a chip from a card also strikes the entry at the same index from the
 * lines that cover it.
 */
#include "model/cards/card_board.h"

#include <algorithm>
#include <numeric>

namespace tozaro::cards {

int Line::value() const {
    return std::reduce(bet_array.begin(), bet_array.end());
}

bool Line::covers(int card) const {
    return std::ranges::count(Positions, card) > 0;
}

CardBoard::CardBoard(Purse& record, const Deck& deck, const StakeLimits& limits)
    : Board(record, std::vector(deck.size(), limits.maxVal)), limits_(limits) {
    // lines() returns a new list on each call, so its vectors can be moved from without changing
    // the deck.
    for (std::vector<int>& cards : deck.lines())
        lines_.push_back({.Positions = std::move(cards)});
}

bool CardBoard::isMarked(int card) const {
    return stakeOn(card) > 0 || std::ranges::any_of(lines_, [card](const Line& line) {
               return line.value() > 0 && line.covers(card);
           });
}

bool CardBoard::fitsTicket(Money amount) const {
    return sfs_global.total_bet + amount <= limits_.ticket_cap;
}

Outcome CardBoard::placeOnCard(int card) {
    const int chip = sfs_global.coinValue;
    const Placing placing = judge(card, chip);
    if (placing == Placing::no_credit)
        return {Outcome::no_credit};
    if (placing == Placing::over_limit)
        return {Outcome::over_maximum, limits_.maxVal};
    if (!fitsTicket(chip))
        return {Outcome::over_maximum, limits_.ticket_cap};
    // The minimum applies to the stake after the chip: with a minimum of 10, a chip of 5 is
    // refused on an empty card but accepted on one that holds 5.
    if (stakeOn(card) + chip < limits_.minVal)
        return {Outcome::under_minimum, limits_.minVal};
    add(card, chip);
    return {};
}

std::vector<Outcome> CardBoard::placeOnLine(int line) {
    Line& chosen = lines_.at(line);
    const int chip = sfs_global.coinValue;
    // Credit is tested for one chip, not for one per card. With 25 in credit, a chip of 10 and
    // four cards, two are placed if the limits allow, and the other two report no_credit.
    if (sfs_global.player_credit < chip || chosen.value() + chip > limits_.maxVal ||
        !fitsTicket(chip))
        return {};
    chosen.bet_array.push_back(chip);
    std::vector<Outcome> outcomes;
    for (const int card : chosen.Positions)
        outcomes.push_back(placeOnCard(card));
    return outcomes;
}

bool CardBoard::remove_lastBet(int card) {
    if (takeBackNewest(card) == 0)
        return false;
    // After the removal the list's size is the index of the entry that went: taking the last of
    // three leaves 2, so index 2 is struck. Lines with shorter lists are left alone.
    remove_same_position_fromRow_col(card, static_cast<int>(positions()[card].bet_array.size()));
    return true;
}

/// A card's chips are paired with its lines' by their place in the lists, wherever they came from.
void CardBoard::remove_same_position_fromRow_col(int card, int entry) {
    for (Line& line : lines_) {
        if (line.covers(card) && entry < std::ssize(line.bet_array))
            line.bet_array.erase(line.bet_array.begin() + entry);
    }
}

int CardBoard::row_column_betremoving_fn(int line) {
    Line& chosen = lines_.at(line);
    if (chosen.bet_array.empty())
        return 0;
    chosen.bet_array.pop_back();
    int given_back = 0;
    // Each card gives up its newest chip, even if that was laid on the card directly. The result
    // counts cards, not money.
    for (const int card : chosen.Positions)
        given_back += takeBackNewest(card) > 0 ? 1 : 0;
    return given_back;
}

// A double and a repeat give every card an entry, an empty card one of 0, and the pairing with
// the lines counts those too.

Outcome CardBoard::double_bet() {
    // The tests all come before the first add, so a refusal leaves every stake as it was. Doubling
    // costs total_bet once more.
    if (sfs_global.player_credit < sfs_global.total_bet)
        return {Outcome::no_credit};
    // Testing the largest stake covers the rest: with a maximum of 100, a card at 60 stops the
    // whole double.
    if (2 * std::ranges::max(stakes(0, size())) > limits_.maxVal)
        return {Outcome::over_maximum, limits_.maxVal};
    if (!fitsTicket(sfs_global.total_bet))
        return {Outcome::over_maximum, limits_.ticket_cap};
    for (int card = 0; card < size(); ++card)
        add(card, stakeOn(card));
    return {};
}

bool CardBoard::repeat_bet() {
    if (!canRepeat())
        return false;
    for (int card = 0; card < size(); ++card)
        add(card, positions()[card].rebet);
    return true;
}

void CardBoard::reset() {
    // Board::refund calls this override too, so the tallies go with the stakes; left behind, they
    // would keep isMarked true for empty cards.
    Board::reset();
    for (Line& line : lines_)
        line.bet_array.clear();
}

} // namespace tozaro::cards
