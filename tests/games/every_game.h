#pragma once

#include "support/known_games.h"

namespace tozaro::test {

/// A test that runs once for each known game, with 10000 credits.
class EveryGame : public testing::TestWithParam<KnownGame> {
protected:
    void enter(int seconds_left) { t.enter(game.code, seconds_left); }
    [[nodiscard]] bool isPlaying() const { return t.screen() == game.screen; }

    double balance() { return t.text(game.balance_txt).toDouble(); }
    double total() { return t.text(game.total_txt).toDouble(); }
    void stake(int chips = 1) { t.tap(game.spot, chips); }
    /// Tries to place a chip.
    bool takesChips() {
        const double before = total();
        stake();
        return total() > before;
    }
    void switchPrintingOff() { t.tap(game.prefix + "_print_enable_btn"); }
    void waitForBetting() {
        t.waitFor([this] { return !isPlaying() || isBettingOpen(t); });
    }
    /// Makes the server tell the game's sync that this many seconds are left.
    Script syncSaying(int seconds_left) const {
        return {.patch = {{"game_counter", period - seconds_left}}};
    }

    const KnownGame& game = GetParam();
    const int period = game.period;
    Terminal t{{.casino = {.period = period}}};
};

} // namespace tozaro::test
