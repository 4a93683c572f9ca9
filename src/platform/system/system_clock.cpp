/*
 * Measures time from its own making on the steady clock, and keeps a single alarm, which each new
 * one replaces.
 */
#include "platform/system/system_clock.h"

#include <algorithm>

namespace tozaro {

SystemClock::SystemClock() {
    timer_.setSingleShot(true);
    timer_.setTimerType(Qt::PreciseTimer); // the other kinds may ring early
    // `wake_` is emptied before the call, so the task may set the next alarm itself.
    timer_.callOnTimeout([this] { std::exchange(wake_, nullptr)(); });
}

Duration SystemClock::now() const {
    return std::chrono::duration_cast<Duration>(std::chrono::steady_clock::now() - start_);
}

void SystemClock::setAlarm(std::optional<Duration> deadline, Task wake) {
    wake_ = std::move(wake);
    // Rounded up, 1.2 ms left becomes 2 ms, never too early; a deadline gone by rings at once.
    if (deadline)
        timer_.start(
            std::max(0ms, std::chrono::ceil<std::chrono::milliseconds>(*deadline - now())));
    else
        timer_.stop();
}

} // namespace tozaro
