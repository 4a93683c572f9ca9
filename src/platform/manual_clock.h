#pragma once

#include "platform/clock.h"

#include <algorithm>

namespace tozaro {

/// A clock that moves only when it is told to.
class ManualClock : public Clock {
public:
    explicit ManualClock(QDateTime start = QDateTime(QDate(2026, 3, 5), QTime(12, 0)))
        : start_(std::move(start)) {}

    [[nodiscard]] Duration now() const override { return now_; }
    [[nodiscard]] QDateTime dateTime() const override { return start_.addMSecs(now_ / 1ms); }
    void setAlarm(std::optional<Duration> deadline, Task wake) override {
        deadline_ = deadline;
        wake_ = std::move(wake);
    }

    /// Moves on, stopping at each alarm on the way.
    void advance(Duration span) {
        const Duration end = now_ + span;
        while (deadline_ && *deadline_ <= end) {
            now_ = std::max(now_, *deadline_);
            deadline_.reset();
            std::exchange(wake_, nullptr)();
        }
        now_ = end;
    }

    /// Moves on to the next moment at which something is due, but not beyond `latest`.
    void advanceToAlarm(Duration latest) {
        advance(std::clamp(deadline_.value_or(latest), now_, latest) - now_);
    }

private:
    QDateTime start_;
    Duration now_{0};
    std::optional<Duration> deadline_;
    Task wake_;
};

} // namespace tozaro
