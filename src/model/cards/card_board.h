#pragma once

#include "model/board.h"
#include "model/cards/deck.h"

namespace tozaro::cards {

/// What came of a chip or a double.
struct Outcome {
    enum Kind { placed, no_credit, over_maximum, under_minimum };

    Kind kind = placed;
    /// The limit that stood in the way.
    int limit = 0;
};

/// How far a chip may bring the stakes.
struct StakeLimits {
    /// The least stake that a chip may bring a card to.
    int minVal = 0;
    /// The most that a card, or a line's tally, may hold.
    int maxVal = 0;
    /// The most that the cards may hold together.
    int ticket_cap = 0;
};

/// A suit or a rank. Its chips lie on its cards: the tally is never charged and never sent.
struct Line {
    std::vector<int> Positions;
    /// The chips put through the line, newest last.
    std::vector<int> bet_array;

    [[nodiscard]] int value() const;
    [[nodiscard]] bool covers(int card) const;
};

/// The stakes on the cards, by card number, and the tallies of the lines.
class CardBoard : public Board {
public:
    CardBoard(Purse& record, const Deck& deck, const StakeLimits& limits);

    /// The four suits, then the ranks.
    [[nodiscard]] const std::vector<Line>& lines() const { return lines_; }
    /// The card holds a stake, or one of its two lines has a tally.
    [[nodiscard]] bool isMarked(int card) const;

    /// One chip of `coinValue` on a card.
    Outcome placeOnCard(int card);
    /// Offers one chip to each card of a line, and tells what came of each. Nothing is offered
    /// when the line itself cannot take the chip.
    std::vector<Outcome> placeOnLine(int line);
    /// False when the card holds nothing.
    bool remove_lastBet(int card);
    /// Takes back the line's last chip and each of its cards' own. Tells how many cards gave one.
    int row_column_betremoving_fn(int line);
    /// Doubles every stake, or none.
    Outcome double_bet();

    bool repeat_bet() override;
    void reset() override;

private:
    [[nodiscard]] bool fitsTicket(Money amount) const;
    void remove_same_position_fromRow_col(int card, int entry);

    std::vector<Line> lines_;
    StakeLimits limits_;
};

} // namespace tozaro::cards
