#pragma once

#include "support/terminal.h"

// These read the figures, letters and pips that the art draws, and where it draws them. They know
// nothing of the angle tables.
namespace tozaro::test {

/// As in "Q heart".
QString drawnIn(Terminal& t, const QStringList& paths);
/// Empty when the pointer stands between two sectors.
QString drawnUnderPointer(Terminal& t, const QString& ring);
QString cardUnderPointer(Terminal& t);
/// -1 when no digit stands there.
int digitUnderPointer(Terminal& t, const QString& ring);
/// The roulette number on the ball's spoke.
QString numberAtBall(Terminal& t);

} // namespace tozaro::test
