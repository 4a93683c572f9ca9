#pragma once

#include "support/known_games.h"

namespace tozaro::bench {

/// Measured on whole processes, with the real platform.
void addProcessFigures();
/// Measured in this process, on the test rig.
void addRigFigures();
/// Measured on the rig, with texts from the server far longer than their boxes.
void addLongTextFigures();

/// In milliseconds, from a game's start reply to its first frame: on the first entry of a run, and
/// on a later one, when the screen's types are loaded and some of its pictures kept.
inline double firstEntryReach(const test::KnownGame& game) {
    return game.name == "DuriziDuruza" ? 150 : 80;
}
inline double laterEntryReach(const test::KnownGame& game) {
    return game.name == "DuriziDuruza" ? 100 : 50;
}

} // namespace tozaro::bench
