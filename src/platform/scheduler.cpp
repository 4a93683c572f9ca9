/*
 * Keeps all timed work in one map ordered by deadline and then by sequence number, so jobs due at
 * the same moment run in the order in which they were queued. The clock holds a single alarm for
 * the first entry; it calls `runDue`, which takes out each due job, runs it with `now()` set to
 * its deadline, and queues it again if it names a next time. Handles reach their job weakly and
 * cancel it.
 */
#include "platform/scheduler.h"

namespace tozaro {
namespace {

using NextRun = std::optional<Duration>;

// Sorts ahead of real deadlines, which count from zero up. It is a mark and not a time, so
// `runDue` never shows it as `now()`.
constexpr Duration before_everything{-1};

/// All per-frame work shares one grid of instants, so one repaint shows it all.
Duration frameAfter(Duration time) {
    // Rounds up to whole microseconds. From 0 the next frame is 33334; from there 33334 * 30 /
    // 1000000 + 1 gives frame 2, at 66667. Rounded down to 33333, the sum would give frame 1 again
    // and the job would repeat at the same instant.
    constexpr Duration second = 1s;
    const auto frame = time * frames_per_second / second + 1;
    return (frame * second + Duration(frames_per_second - 1)) / frames_per_second;
}

auto once(Task task) {
    return [task = std::move(task)]() -> NextRun {
        task();
        return std::nullopt;
    };
}

} // namespace

Scheduler::~Scheduler() {
    clock_.setAlarm(std::nullopt, nullptr);
}

Handle Scheduler::after(Duration delay, Task task) {
    return start(now() + delay, once(std::move(task)));
}

Handle Scheduler::next(Task task) {
    return start(before_everything, once(std::move(task)));
}

Handle Scheduler::every(Duration period, Task task) {
    // Here `now()` is the job's own deadline: with a period of 1 s, a run due at 5 s but made at
    // 5.3 s is due next at 6 s.
    return start(now() + period, [this, period, task = std::move(task)]() -> NextRun {
        task();
        return now() + period;
    });
}

Handle Scheduler::eachFrame(Task task) {
    return start(frameAfter(now()), [this, task = std::move(task)]() -> NextRun {
        task();
        return frameAfter(now());
    });
}

Handle Scheduler::timer(Duration period, int repeats, std::function<void(int)> tick,
                        Task complete) {
    const auto due = [this, period, repeats](int count) {
        return count < repeats ? now() + period : now();
    };
    return start(due(0),
                 [due, repeats, count = 0, tick = std::move(tick),
                  complete = std::move(complete)]() mutable -> NextRun {
                     // Completion is a run of its own, at the same `now()` as the last tick, so a
                     // tick that drops the handle also prevents `complete`.
                     if (count >= repeats) {
                         complete();
                         return std::nullopt;
                     }
                     tick(++count);
                     return due(count);
                 });
}

void Scheduler::runDue() {
    if (running_at_)
        return;
    // Fixed for the whole pass; what falls due later waits for the alarm set at the end.
    const Duration until = clock_.now();
    while (!queue_.empty() && queue_.begin()->first.first <= until) {
        const std::shared_ptr<Job> job = std::move(queue_.extract(queue_.begin()).mapped());
        const Duration deadline = job->slot.first;
        running_at_ = deadline == before_everything ? running_at_.value_or(until) : deadline;
        const NextRun again = job->run();
        if (again && !job->cancelled)
            enqueue(job, *again);
    }
    running_at_.reset();
    setAlarm();
}

Handle Scheduler::start(Duration deadline, std::function<NextRun()> run) {
    const auto job = std::make_shared<Job>(Job{.run = std::move(run)});
    enqueue(job, deadline);
    if (!running_at_)
        setAlarm();
    return Handle([this, owned = std::weak_ptr(job)] {
        if (const auto alive = owned.lock()) {
            // A job that is running has already left the queue, so erasing its slot does nothing
            // and this flag keeps it from being queued again.
            alive->cancelled = true;
            queue_.erase(alive->slot);
        }
    });
}

void Scheduler::enqueue(const std::shared_ptr<Job>& job, Duration deadline) {
    job->slot = {deadline, ++sequence_};
    queue_.emplace(job->slot, job);
}

void Scheduler::setAlarm() {
    if (queue_.empty())
        clock_.setAlarm(std::nullopt, nullptr);
    else
        clock_.setAlarm(queue_.begin()->first.first, [this] { runDue(); });
}

} // namespace tozaro
