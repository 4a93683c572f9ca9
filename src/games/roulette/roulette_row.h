#pragma once

#include "games/game_row.h"

namespace tozaro::roulette {

struct RouletteRow : GameRow {
    /// The most that a position may hold.
    int stake_limit = 0;
};

const RouletteRow& rouletteRow();

} // namespace tozaro::roulette
