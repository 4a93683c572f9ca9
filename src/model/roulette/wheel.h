#pragma once

#include "model/roulette/layout.h"

#include <QRectF>

namespace tozaro::roulette {

/// A pocket, measured from the hub on the wheel lying flat and unturned.
struct Pocket {
    /// Where the ball settles.
    QPointF seat;
    /// The box that catches the ball.
    QRectF mouth;
};

/// The sizes that decide when the ball meets a pocket, in the pixels of `mainWheel`.
struct WheelSizes {
    /// The centre of the ball's path.
    QPointF centre;
    QSizeF ball;
    /// The point about which the wheel turns.
    QPointF hub;
    /// How much the tilt shortens the wheel from top to bottom.
    double tilt = 1;
    /// By number.
    std::array<Pocket, number_count> pockets;
};

/// The motion of the wheel and its ball, frame by frame.
class Wheel {
public:
    explicit Wheel(const WheelSizes& sizes) : sizes_(sizes) {}

    /// Launches the ball. It circles until the stop is requested.
    void ballAnimation();
    /// Brakes the ball towards a number's pocket. Only the first request of a spin counts.
    void stopWheel(int number);
    /// Moves on by one frame. True on the one frame of a spin in which the ball drops.
    bool wheelEnterFun();

    /// Degrees, clockwise.
    [[nodiscard]] double rotation() const { return rotation_; }
    [[nodiscard]] QRectF ballBox() const;

private:
    static constexpr double minWheelSpeed = 1.5;
    static constexpr double maxWheelSpeed = 10;

    enum class Phase { idle, run, brake, drop };

    /// The ball's place and pace on its ellipse, as it is launched.
    struct Path {
        double angle = 0;
        double ballSpeed = -0.21;
        double radiusX = 210;
        double radiusY = 110;
    };

    void putBallOnPath();
    void brake();
    void moveBallWithWheel();
    [[nodiscard]] QRectF pocketBox() const;
    /// Where a point of the flat, unturned wheel is seen now.
    [[nodiscard]] QPointF seenAt(QPointF point) const;

    WheelSizes sizes_;
    Phase phase_ = Phase::idle;
    double rotation_ = 0;
    double wheelSpeed_ = minWheelSpeed;
    Path path_;
    QPointF ball_;
    int place_ = 0;
};

} // namespace tozaro::roulette
