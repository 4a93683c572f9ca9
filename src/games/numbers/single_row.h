#pragma once

#include "games/game_row.h"

namespace tozaro {

const GameRow& singleRow();

} // namespace tozaro
