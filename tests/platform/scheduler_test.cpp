/*
 * Steps a manual clock by exact amounts and checks which timer, repeating and frame tasks have run
 * by then, without real time passing. A task lasts only as long as its handle, so the tests keep
 * the handles in variables.
 */
#include "platform/manual_clock.h"
#include "platform/scheduler.h"

#include <gmock/gmock.h>

namespace tozaro {
namespace {

using testing::ElementsAre;

/// Rings its alarm late, as a busy machine does.
class LateClock : public ManualClock {
public:
    void setAlarm(std::optional<Duration> deadline, Task wake) override {
        ManualClock::setAlarm(deadline ? std::optional(*deadline + 300ms) : std::nullopt, wake);
    }
};

TEST(Scheduler, ATimerTicksItsCountAndCompletesWithTheLastTick) {
    ManualClock clock;
    Scheduler scheduler(clock);
    std::vector<int> events;
    const auto tick = [&](int count) { events.push_back(count); };
    const auto complete = [&] { events.push_back(-1); };

    const Handle three = scheduler.timer(1s, 3, tick, complete);
    clock.advance(2999ms);
    EXPECT_THAT(events, ElementsAre(1, 2));
    clock.advance(1ms);
    EXPECT_THAT(events, ElementsAre(1, 2, 3, -1));

    events.clear();
    // A negative count gives no ticks and completes at the next chance, here an advance of 0 s.
    const Handle none = scheduler.timer(1s, -4, tick, complete);
    clock.advance(0s);
    EXPECT_THAT(events, ElementsAre(-1));
    EXPECT_EQ(scheduler.pending(), 0);
}

TEST(Scheduler, CountdownsThatRestartEachOtherDoNotDriftOnALateClock) {
    LateClock clock;
    Scheduler scheduler(clock);
    int periods = 0;
    Handle countdown;
    const std::function<void()> restart = [&] {
        countdown = scheduler.timer(
            1s, 60, [](int) {},
            [&] {
                ++periods;
                restart();
            });
    };
    restart();
    // This is 100 periods of 60 s, and 300 ms for the last late alarm. Were each restart counted
    // from the late ring, a period would take 60.3 s and only 99 would fit.
    clock.advance(100 * 60s + 300ms);
    EXPECT_EQ(periods, 100);
}

TEST(Scheduler, RunsThirtyFramesASecond) {
    ManualClock clock;
    Scheduler scheduler(clock);
    int frames = 0;
    const Handle counting = scheduler.eachFrame([&] { ++frames; });
    clock.advance(1h);
    // Frames of a whole 33 ms would come to 109090 in the hour instead of 108000.
    EXPECT_EQ(frames, 30 * 3600);
}

TEST(Scheduler, DroppingAHandleEndsItsTaskEvenFromInsideOrAtTheSameInstant) {
    ManualClock clock;
    Scheduler scheduler(clock);
    std::vector<std::string> events;
    Handle own;
    Handle other;
    Handle disposal;
    own = scheduler.timer(
        1s, 1,
        [&](int) {
            // Letting go of itself costs `own` its completion, although this was its last tick.
            // The task from `next` then runs ahead of `other`, due at the same second, and drops
            // it.
            own.reset();
            disposal = scheduler.next([&] { other.reset(); });
            events.emplace_back("tick");
        },
        [&] { events.emplace_back("complete"); });
    other = scheduler.every(1s, [&] { events.emplace_back("other"); });
    clock.advance(5s);
    EXPECT_THAT(events, ElementsAre("tick"));
}

} // namespace
} // namespace tozaro
