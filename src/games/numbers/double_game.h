/*
 * Fills in the steps that `GridGame` leaves open for a game with one grid and two rows of digit
 * cells. The base classes call the overrides as betting opens and closes, time runs down and the
 * wheel turns; the state kept here is where the cells begin, the objects drawn on and one timer.
 */
#pragma once

#include "games/numbers/grid_game.h"

namespace tozaro::numbers {

/// Ziviza Veduve: bets on the units digit (Andar), the tens digit (Bahar) and the whole number.
class DoubleGame : public GridGame {
public:
    DoubleGame(Root& owner, const GridRow& game_row, PrintHooks& printer);

private:
    void Inital_Scene() override;
    void openBoard(Handles& hooks) override;
    void closeBoard() override;
    void showEmptyBoard() override;
    void openCell(Handles& hooks, int index) override;
    void betRemoving_fn(int index) override;
    void onStaked() override { showNoWin(); }
    void addCoins_fn(int index);
    void showNoWin();

    void showCountdown(int seconds) override;
    void showElapsed(int seconds_left) override;
    void showTick(int seconds) override;
    void showBar(const QString& lit_bar);

    void hideResult() override;
    void showResult() override;
    void celebrate();
    void winpop_timercomplete_fn();
    void DisplyWin_no();

    // These three are initialised in this order, which adds their cells to the board's view, so it
    // must match the order of the row's `cells`.
    const int andar_;
    const int bahar_;
    const HundredGrid& grid_;
    const Object timer_slide_;
    const Object wheel_arrow_;
    const Object centre_;
    const Object glow_;
    Handle wheelArrow_timer;
};

} // namespace tozaro::numbers
