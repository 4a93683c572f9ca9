/*
 * Turns the seconds left into ring frames and a two-digit figure. The rings follow the time
 * elapsed in the period, and the first two rest on a fixed frame once they have run out.
 */
#include "games/roulette/ring_clock.h"

#include "model/value.h"

namespace tozaro::roulette {
namespace {

constexpr int green_ends_at = 20;
constexpr int orange_ends_at = 10;
// The frames on which those rings rest once they have run out.
constexpr int green_spent = 100;
constexpr int orange_spent = 110;

} // namespace

RingClock::RingClock(const Object& timer_mc, int period)
    : period_(period), figure_(timer_mc["timer_txt"]), centre_(timer_mc["timer_center_anim"]),
      rings_(timer_mc["clockMc.colour_anim"]) {
    timer_mc.set("period", period);
}

void RingClock::turnRings(int seconds) const {
    // With a period of 120 and 15 seconds left this is 105: green rests on 100, while orange and
    // red stand at 105.
    const int elapsed = period_ - seconds;
    rings_["greenColr"].gotoAndStop(seconds > green_ends_at ? elapsed : green_spent);
    rings_["orangeColr"].gotoAndStop(seconds > orange_ends_at ? elapsed : orange_spent);
    rings_["redColr"].gotoAndStop(elapsed);
    centre_.setLit(seconds <= green_ends_at);
}

void RingClock::writeFigure(int seconds) const {
    figure_.setText(padded(seconds, 2));
}

} // namespace tozaro::roulette
