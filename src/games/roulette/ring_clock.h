#pragma once

#include "scene/object.h"

namespace tozaro::roulette {

/// The countdown: a figure, and three rings that run out at 20, 10 and 0 seconds.
class RingClock {
public:
    RingClock(const Object& timer_mc, int period);

    void writeFigure(int seconds) const;
    void turnRings(int seconds) const;
    void showDrawTime() const { centre_.setLit(false); }

private:
    int period_;
    Object figure_;
    Object centre_;
    Object rings_;
};

} // namespace tozaro::roulette
