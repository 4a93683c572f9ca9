#include "model/roulette/wheel.h"

#include <cmath>

namespace tozaro::roulette {
namespace {

QRectF boxAround(QPointF centre, QSizeF size) {
    return {centre - QPointF(size.width(), size.height()) / 2, size};
}

struct Turn {
    double sine;
    double cosine;
};

// The frame on which the ball drops can hang on the last bit of where its pocket is seen. A turn
// is worked out here as Qt's QTransform works it, to the bit, so that the wheel needs nothing of
// Qt Gui and still drops the ball on the frames that QTransform would give.

/// A turn by `degrees`, from 0 up to 360: exact at the quarter turns.
Turn turnBy(double degrees) {
    if (degrees == 90)
        return {1, 0};
    if (degrees == 180)
        return {0, -1};
    if (degrees == 270)
        return {-1, 0};
    constexpr double radians_per_degree = 0.017453292519943295769;
    return {std::sin(degrees * radians_per_degree), std::cos(degrees * radians_per_degree)};
}

/// A matrix entry that is no larger than this counts as 0.
constexpr double least_entry = 1e-12;

} // namespace

void Wheel::ballAnimation() {
    phase_ = Phase::run;
    wheelSpeed_ = minWheelSpeed;
    path_ = {};
    putBallOnPath();
}

void Wheel::stopWheel(int number) {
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
    auto [sine, cosine] = turnBy(rotation_);
    const double tilt = sizes_.tilt;
    if (std::abs(sine) <= least_entry && std::abs(sine * tilt) <= least_entry)
        sine = 0;
    return sizes_.hub + QPointF(cosine * point.x() - sine * point.y(),
                                sine * tilt * point.x() + cosine * tilt * point.y());
}

} // namespace tozaro::roulette
