#include "model/numbers/single_wheel.h"

#include "model/numbers/angles.h"

namespace tozaro::numbers {
namespace {

/// The rotation at which each digit stands at the pointer.
constexpr Angles mono_wheelAngle{144, 108, 72, 36, 0, -36, -72, -108, -144, 180};

constexpr double braking = 0.1;
constexpr double last_speed = 2;
/// Slowing down takes 1991 degrees; with this lead that is six turns and one degree.
constexpr double lead = 170;

} // namespace

void SingleWheel::restOn(int digit) {
    rotation_ = mono_wheelAngle.at(digit);
    mono_timer_whl_rotation_val = full_speed;
    target_.reset();
}

void SingleWheel::slowDownTo(int digit) {
    rotation_ = mono_wheelAngle.at(digit) + lead;
    target_ = digit;
}

bool SingleWheel::advance() {
    rotation_ += mono_timer_whl_rotation_val;
    if (!target_)
        return false;
    // Half a step of slack, so that rounding cannot add a frame.
    if (mono_timer_whl_rotation_val > last_speed + braking / 2) {
        mono_timer_whl_rotation_val -= braking;
        return false;
    }
    restOn(*target_);
    return true;
}

} // namespace tozaro::numbers
