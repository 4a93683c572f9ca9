#pragma once

#include "platform/clock.h"

#include <QTimer>

namespace tozaro {

/// Real time, with an alarm that rings from the event loop.
class SystemClock : public Clock {
public:
    SystemClock();

    [[nodiscard]] Duration now() const override;
    [[nodiscard]] QDateTime dateTime() const override { return QDateTime::currentDateTime(); }
    void setAlarm(std::optional<Duration> deadline, Task wake) override;

private:
    std::chrono::steady_clock::time_point start_ = std::chrono::steady_clock::now();
    QTimer timer_;
    Task wake_;
};

} // namespace tozaro
