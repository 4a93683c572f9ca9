#pragma once

#include "games/cards/card_row.h"
#include "model/cards/card_board.h"

namespace tozaro::cards {

/// What a touch on the board does; each is told the card, the line or the size of the pick.
struct BoardActions {
    std::function<void(int)> stake_card;
    std::function<void(int)> take_back_card;
    std::function<void(int)> stake_line;
    std::function<void(int)> take_back_line;
    std::function<void(int)> pick_at_random;
};

/// The cards, lines and random-pick buttons on the screen.
class BoardView {
public:
    BoardView(const Object& screen, const CardRow& row, const CardBoard& board);

    void open(Handles& hooks, const BoardActions& actions) const;
    void close() const;

    /// Shows every stake and tally.
    void Show_BetPos_Value() const;
    /// Takes the hover, press and winning marks off a grid. In lines the marks follow the stakes.
    void clearHighlights() const;
    void markWinner(double number) const;

private:
    void init_rand_btns(const Object& screen);
    void hookCard(Handles& hooks, int card, const BoardActions& actions) const;
    void Display_Coins(const Object& position, int stake) const;

    const CardRow& row_;
    const CardBoard& board_;
    std::vector<Object> betPos_array_;
    std::vector<Object> lines_;
    std::vector<Object> rand_array_;
};

} // namespace tozaro::cards
