/*
 * Works out the angle of each ring on every frame, in one of two modes chosen by slowing_. Free
 * turning adds a fixed step to the angle; slowing down ignores the angle reached so far and
 * computes a new one from the digit's start angle and the shared distance turned_. All rings share
 * one speed, and each stops on its own threshold.
 */
#include "model/numbers/ring_spin.h"

#include <algorithm>

namespace tozaro::numbers {
namespace {

constexpr double full_speed = 15;
constexpr double braking = 0.1;

} // namespace

RingSpin::RingSpin(const SpinRules& rules, const std::vector<int>& digits)
    : rules_(rules), rings_(rules.rings.size()) {
    for (std::size_t ring = 0; ring < rings_.size(); ++ring)
        rings_[ring].angle = rules.rings[ring].rest.at(digits.at(ring));
}

void RingSpin::turnFreely() {
    slowing_ = false;
    for (Ring& ring : rings_)
        ring.turning = true;
}

// Calling this restarts the final spin from full speed, whatever the rings were doing. There must
// be a digit from 0 to 9 for each ring, or at() throws.
void RingSpin::slowDownTo(const std::vector<int>& digits) {
    slowing_ = true;
    speed_ = full_speed;
    turned_ = rules_.lead;
    for (std::size_t ring = 0; ring < rings_.size(); ++ring) {
        rings_[ring].digit = digits.at(ring);
        rings_[ring].turning = true;
    }
}

std::vector<int> RingSpin::advance() {
    if (slowing_)
        return slowDown();
    for (std::size_t ring = 0; ring < rings_.size(); ++ring)
        rings_[ring].angle += rules_.rings[ring].direction * full_speed;
    return {};
}

std::vector<int> RingSpin::slowDown() {
    // The start angles count on the rounding of this repeated subtraction: it decides the frame
    // on which the speed passes a whole number.
    speed_ -= braking;
    std::vector<int> stopped;
    for (int index = 0; index < std::ssize(rings_); ++index) {
        const RingRules& rules = rules_.rings[index];
        Ring& ring = rings_[index];
        // Checking turning first reports a ring once only, though the speed stays below its
        // threshold on later frames.
        if (ring.turning && speed_ < rules.stops_below) {
            ring.turning = false;
            stopped.push_back(index);
        }
        // A stopped ring is set to its exact rest angle, so nothing left over from the motion
        // remains in it.
        ring.angle = ring.turning ? rules.start.at(ring.digit) + rules.direction * turned_
                                  : rules.rest.at(ring.digit);
    }
    // The distance grows after the angles are set: the first frame shows the start angle plus the
    // lead, the second 14.9 degrees more.
    turned_ += speed_;
    return stopped;
}

bool RingSpin::isTurning() const {
    return std::ranges::any_of(rings_, &Ring::turning);
}

} // namespace tozaro::numbers
