#pragma once

#include "model/roulette/wheel.h"
#include "scene/object.h"

namespace tozaro::roulette {

/// Reads the sizes off the art of `mainWheel`, however far it has turned.
WheelSizes measureWheel(const Object& mainWheel);

/// Keeps `mainWheel` turning for as long as it lives.
class WheelView {
public:
    /// `dropped` runs when the ball has met its pocket.
    WheelView(const Object& mainWheel, Scheduler& scheduler, Task dropped);

    void ballAnimation();
    void stopWheel(int number) { wheel_.stopWheel(number); }

private:
    void wheelEnterFun();
    void draw() const;

    Object wheelAnim_;
    Object ball_;
    Wheel wheel_;
    Task dropped_;
    Handle turning_;
};

} // namespace tozaro::roulette
