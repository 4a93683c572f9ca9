#pragma once

#include "support/known_games.h"

namespace tozaro::test {

/// Fails the test unless the wheel shows `result`. A value that is none of the game's results
/// asks nothing of it.
void expectWheelRestsOn(Terminal& t, const KnownGame& game, const Value& result);

} // namespace tozaro::test
