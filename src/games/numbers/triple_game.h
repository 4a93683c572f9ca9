/*
 * Declares the screen that adds singles, doubles and ten windows of triples to GridGame. The
 * overrides fit it into the base's betting and draw, and the private helpers serve the pointer and
 * the steps of a result.
 */
#pragma once

#include "games/numbers/grid_game.h"
#include "games/numbers/triple_windows.h"

#include <map>

namespace tozaro::numbers {

/// Durizi Duruza: bets on the units digit, the last two digits and the whole number.
class TripleGame : public GridGame {
public:
    TripleGame(Root& owner, const GridRow& game_row, PrintHooks& printer);

private:
    void Inital_Scene() override;
    void openBoard(Handles& hooks) override;
    void closeBoard() override;
    void showEmptyBoard() override;
    void openCell(Handles& hooks, int index) override;
    void betRemoving_fn(int index) override;
    void addCoins_fn(int index);
    void mouseOverGlow_fn(int index);
    void playGlow(int index, const QString& playing, const QString& resting);
    void tidyOnLeaving(int index);
    void hideTooltips();
    void pickAnew(const HundredGrid& grid, int count);

    void showCountdown(int seconds) override;
    void showTick(int seconds) override;
    void resetWin() override { win_txt_.setText(""); }

    void hideResult() override;
    void onRingStopped(int ring) override;
    void showResult() override;
    void DisplyWin_no();
    void show_final_result();
    void winpop_timercomplete_fn();

    // The index of the cell for digit 0; digit d is at singles_ + d.
    const int singles_;
    const HundredGrid& doubles_;
    // Must come after singles_ and doubles_, since the order here is the order in which cells are
    // added.
    TripleWindows windows_;
    const Object insufficient_tooltip_;
    const Object inner_wheel_;
    const Object centre_;
    /// By cell. These stay when betting closes.
    std::map<int, Handle> leaving_;
    // The delayed steps from a ring's stop to the final result.
    Handles result_steps_;
};

} // namespace tozaro::numbers
