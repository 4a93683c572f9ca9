#pragma once

#include "support/known_games.h"

namespace tozaro::bench {

/// Measured on whole processes, with the real platform.
void addProcessFigures();
/// Measured in this process, on the test rig.
void addRigFigures();
/// Measured on the rig, with texts from the server far longer than their boxes.
void addLongTextFigures();

/// In milliseconds, from a game's start reply to its first frame.
inline double entryReach(const test::KnownGame& game) {
    return game.name == "DuriziDuruza" ? 200 : 100;
}

} // namespace tozaro::bench
