/*
 * Turns the two rings against each other frame by frame until `spin_` yields a target, then lets
 * each run out to its own angle. The inner ring takes longer, 6 seconds against 4, so its arrival
 * is what ends the spin.
 */
#include "games/cards/wheel_view.h"

namespace tozaro::cards {
namespace {

constexpr Duration outer_run_out = 4s;
constexpr Duration inner_run_out = 6s;

} // namespace

WheelView::WheelView(const Object& screen, Scheduler& scheduler)
    : scheduler_(scheduler), wheelout_mc_(screen["wheelout_mc"]),
      wheelin_mc_(screen["wheelin_mc"]) {}

void WheelView::lastWheel_Pos(RingAngles angles) const {
    wheelout_mc_.setRotation(angles.outer);
    wheelin_mc_.setRotation(angles.inner);
}

void WheelView::StartSpin(Task stopped) {
    stopped_ = std::move(stopped);
    outer_motion_ = scheduler_.eachFrame([this] { fnOnSpin(); });
}

void WheelView::fnOnSpin() {
    if (const std::optional<RingAngles> target = spin_.runOut()) {
        inner_motion_ =
            wheelin_mc_.rotateTo(target->inner, inner_run_out, [this] { rotation_OnComplete(); });
        outer_motion_ = wheelout_mc_.rotateTo(target->outer, outer_run_out);
        return;
    }
    const double degrees = spin_.advance();
    wheelout_mc_.setRotation(wheelout_mc_.rotation() + degrees);
    wheelin_mc_.setRotation(wheelin_mc_.rotation() - degrees);
}

// `spin_` is renewed before the callback runs: if `stopped_` began another spin or handed in its
// result, a later reset would wipe that.
void WheelView::rotation_OnComplete() {
    spin_ = {};
    stopped_();
}

} // namespace tozaro::cards
