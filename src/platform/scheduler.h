#pragma once

#include "platform/clock.h"

#include <cstdint>
#include <map>
#include <memory>

namespace tozaro {

inline constexpr int frames_per_second = 30;

/// The one source of timed events. Deadlines are absolute: a task that runs late still sees its
/// own deadline as `now()`, so nothing that it starts drifts. Must outlive its handles.
class Scheduler {
public:
    explicit Scheduler(Clock& clock) : clock_(clock) {}
    Scheduler(const Scheduler&) = delete;
    Scheduler& operator=(const Scheduler&) = delete;
    ~Scheduler();

    [[nodiscard]] Duration now() const { return running_at_.value_or(clock_.now()); }
    [[nodiscard]] QDateTime dateTime() const { return clock_.dateTime(); }

    Handle after(Duration delay, Task task);
    Handle every(Duration period, Task task);
    /// Ticks `repeats` times, passing the count so far, and completes right after the last tick.
    /// With nothing to repeat it completes at once.
    Handle timer(Duration period, int repeats, std::function<void(int)> tick, Task complete);
    Handle eachFrame(Task task);
    /// Runs as soon as the current handler has returned, ahead of everything else.
    Handle next(Task task);

    /// Runs all tasks whose time has come, in order. Does nothing when called from a task.
    void runDue();
    /// How many tasks are waiting.
    [[nodiscard]] std::size_t pending() const { return queue_.size(); }

private:
    using Slot = std::pair<Duration, std::int64_t>;
    struct Job {
        /// Does the work that was due and tells when the job is due again, if ever.
        std::function<std::optional<Duration>()> run;
        Slot slot;
        bool cancelled = false;
    };

    Handle start(Duration deadline, std::function<std::optional<Duration>()> run);
    void enqueue(const std::shared_ptr<Job>& job, Duration deadline);
    void setAlarm();

    Clock& clock_;
    std::map<Slot, std::shared_ptr<Job>> queue_;
    std::int64_t sequence_ = 0;
    std::optional<Duration> running_at_;
};

} // namespace tozaro
