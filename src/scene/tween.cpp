#include "scene/tween.h"

#include <algorithm>

namespace tozaro {

Handle tween(Scheduler& scheduler, Duration span, std::function<void(double)> step, Task done) {
    const auto frames = std::make_shared<Handle>();
    // Frames fall on whole microseconds, which must not cost a tween an extra one.
    const Duration end = scheduler.now() + span - 1us;
    *frames = scheduler.eachFrame([&scheduler, &running = *frames, span, end,
                                   step = std::move(step), done = std::move(done)] {
        const Duration left = std::max(end - scheduler.now(), Duration(0));
        // A span of nothing is over at its first frame; the division would give no number.
        const double t = span > Duration(0) ? 1 - std::chrono::duration<double>(left) / span : 1;
        step(t * (2 - t));
        if (left > Duration(0))
            return;
        running.reset();
        if (done)
            done();
    });
    return Handle([frames] {});
}

} // namespace tozaro
