#pragma once

#include "games/game_row.h"

namespace tozaro {

/// What the rules page states of every game, from its row: its name, its chips and the least of
/// them, the least that a ticket takes, the second before the draw at which betting closes, and
/// what becomes of stakes that were not bought. Each game adds the figures of its own board.
QVariantMap ruleFigures(const GameRow& row);

} // namespace tozaro
