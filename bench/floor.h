#pragma once

#include "figure.h"

namespace tozaro::bench {

/// The least that a frame of a turning wheel costs on this renderer and at the stage's size: the
/// 99th percentile of the frames of a bare Qt Quick scene that turns one picture of this
/// diameter, and draws nothing else. Measured once for each diameter.
Timing floorFrame(int diameter);

} // namespace tozaro::bench
