#pragma once

#include "figure.h"

#include <QSize>

namespace tozaro::bench {

/// The least that a frame of a turning wheel costs on this renderer, in a window of `window`: the
/// 99th percentile of the frames of a bare scene on the stage that turns one picture of this
/// diameter on the stage, painted at the window's pixels, and draws nothing else. Measured once
/// for each diameter and window.
Timing floorFrame(int diameter, QSize window);

} // namespace tozaro::bench
