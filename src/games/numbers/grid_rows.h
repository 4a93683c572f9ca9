#pragma once

#include "games/numbers/grid_game.h"

namespace tozaro::numbers {

/// Ziviza Veduve.
const GridRow& doubleRow();
/// Durizi Duruza.
const GridRow& tripleRow();

} // namespace tozaro::numbers
