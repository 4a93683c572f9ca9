#pragma once

#include "games/game_row.h"

namespace tozaro::numbers {

const GameRow& singleRow();

} // namespace tozaro::numbers
