#pragma once

#include "games/game_row.h"

namespace tozaro::roulette {

const GameRow& rouletteRow();

} // namespace tozaro::roulette
