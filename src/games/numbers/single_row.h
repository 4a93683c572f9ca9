#pragma once

#include "games/game_row.h"

namespace tozaro::numbers {

/// Dodeve Duvura.
struct SingleRow : GameRow {
    /// The most that a digit may hold.
    int maxVal = 0;
};

const SingleRow& singleRow();

} // namespace tozaro::numbers
