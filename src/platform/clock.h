#pragma once

#include "platform/handle.h"

#include <QDateTime>

#include <chrono>
#include <optional>

namespace tozaro {

using Duration = std::chrono::microseconds;
using namespace std::chrono_literals;

/// The scheduler's source of time.
class Clock {
public:
    virtual ~Clock() = default;

    /// Time since some fixed moment. It never goes back.
    [[nodiscard]] virtual Duration now() const = 0;
    /// The local date and time of day.
    [[nodiscard]] virtual QDateTime dateTime() const = 0;
    /// Runs `wake` once when `deadline` is reached, never from inside this call.
    /// Replaces the earlier alarm; no deadline means no alarm.
    virtual void setAlarm(std::optional<Duration> deadline, Task wake) = 0;
};

} // namespace tozaro
