#pragma once

#include "platform/scheduler.h"

namespace tozaro {

/// Calls `step` on each frame of `span` with the part of the way covered, from 0 to exactly 1,
/// easing out quadratically; then calls `done`, if there is one.
Handle tween(Scheduler& scheduler, Duration span, std::function<void(double)> step, Task done);

} // namespace tozaro
