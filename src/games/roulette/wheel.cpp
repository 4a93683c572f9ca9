/*
 * Steps the wheel and the ball once for each call of wheelEnterFun, and draws nothing.
 * ballAnimation sends the ball round an ellipse, stopWheel names the pocket and starts the brake,
 * and the ball then slows and spirals inwards until its box meets the pocket's. From that step on
 * it rides in the pocket.
 */
#include "games/roulette/wheel.h"

#include <QTransform>

#include <cmath>

namespace tozaro::roulette {
namespace {

QRectF boxAround(QPointF centre, QSizeF size) {
    return {centre - QPointF(size.width(), size.height()) / 2, size};
}

} // namespace

void Wheel::ballAnimation() {
    phase_ = Phase::run;
    wheelSpeed_ = minWheelSpeed;
    path_ = {};
    putBallOnPath();
}

void Wheel::stopWheel(int number) {
    // Outside a run the number is ignored, so a second call cannot change the pocket while the
    // ball brakes.
    if (phase_ != Phase::run)
        return;
    phase_ = Phase::brake;
    place_ = number;
}

bool Wheel::wheelEnterFun() {
    rotation_ = std::fmod(rotation_ + wheelSpeed_, 360);
    if (phase_ == Phase::run || phase_ == Phase::brake) {
        putBallOnPath();
        path_.angle += path_.ballSpeed;
        wheelSpeed_ = maxWheelSpeed;
    }
    if (phase_ == Phase::brake)
        brake();
    // True for one step only, as the phase then moves on to drop; the ball is seated within that
    // same step.
    const bool drops = phase_ == Phase::brake && ballBox().intersects(pocketBox());
    if (drops)
        phase_ = Phase::drop;
    if (phase_ == Phase::drop)
        moveBallWithWheel();
    return drops;
}

void Wheel::putBallOnPath() {
    ball_ = sizes_.centre +
            QPointF(std::cos(path_.angle) * path_.radiusX, std::sin(path_.angle) * path_.radiusY);
}

void Wheel::brake() {
    // Speeds are negative, so adding slows the ball: -0.2 becomes -0.1995 and then -0.1935 in one
    // step. Below a pace of 0.15 only the small change applies, and near 0.02 it ends, so the ball
    // keeps circling until it meets the pocket.
    if (path_.ballSpeed < -0.02)
        path_.ballSpeed += 0.0005;
    if (path_.ballSpeed < -0.15)
        path_.ballSpeed += 0.006;
    if (path_.radiusX > 120)
        path_.radiusX -= 1.2;
    if (path_.radiusY > 80)
        path_.radiusY -= 0.5;
}

void Wheel::moveBallWithWheel() {
    ball_ = seenAt(sizes_.pockets.at(place_).seat);
    wheelSpeed_ = std::max(wheelSpeed_ - 0.1, minWheelSpeed);
}

QRectF Wheel::ballBox() const {
    return boxAround(ball_, sizes_.ball);
}

/// A pocket is round, so its box keeps its size as the wheel turns.
QRectF Wheel::pocketBox() const {
    const QRectF& mouth = sizes_.pockets.at(place_).mouth;
    return boxAround(seenAt(mouth.center()), {mouth.width(), mouth.height() * sizes_.tilt});
}

QPointF Wheel::seenAt(QPointF point) const {
    // QTransform applies the last call first: the point turns on the flat wheel and is then
    // flattened by the tilt. The other order would make the flattening turn with the wheel.
    return sizes_.hub + QTransform().scale(1, sizes_.tilt).rotate(rotation_).map(point);
}

} // namespace tozaro::roulette
