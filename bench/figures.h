#pragma once

#include "support/known_games.h"

namespace tozaro::bench {

/// Measured on whole processes, with the real platform.
void addProcessFigures();
/// Measured in this process, on the test rig.
void addRigFigures();
/// Measured on the rig, with texts from the server far longer than their boxes.
void addLongTextFigures();

} // namespace tozaro::bench
