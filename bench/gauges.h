#pragma once

#include <QFile>

#include <ctime>

namespace tozaro::bench {

/// How long something took, in milliseconds. The processor time is that of all threads; unlike the
/// time that passed, it hardly grows when the machine is busy with other work.
struct Timing {
    double passed = 0;
    double processor = 0;
};

inline double readClock(clockid_t clock) {
    timespec time{};
    clock_gettime(clock, &time);
    return 1e3 * static_cast<double>(time.tv_sec) + 1e-6 * static_cast<double>(time.tv_nsec);
}

class Stopwatch {
public:
    [[nodiscard]] Timing read() const {
        return {readClock(CLOCK_MONOTONIC) - start_.passed,
                readClock(CLOCK_PROCESS_CPUTIME_ID) - start_.processor};
    }

private:
    Timing start_{readClock(CLOCK_MONOTONIC), readClock(CLOCK_PROCESS_CPUTIME_ID)};
};

/// A size that the kernel keeps for a process, in MB: "VmRSS" now, or "VmHWM" at its peak.
inline double memoryOf(qint64 process, const QByteArray& size) {
    QFile status(QString("/proc/%1/status").arg(process));
    if (status.open(QIODevice::ReadOnly)) {
        for (const QByteArray& line : status.readAll().split('\n')) {
            if (line.startsWith(size + ':'))
                return line.simplified().split(' ').at(1).toDouble() / 1024;
        }
    }
    throw std::runtime_error("cannot read the memory of a process");
}

} // namespace tozaro::bench
