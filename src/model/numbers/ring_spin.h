#pragma once

#include "model/numbers/angles.h"

#include <QString>

#include <vector>

namespace tozaro::numbers {

/// How one ring of digits comes to rest.
struct RingRules {
    QString name;
    /// Where the final spin starts and where it ends, for each digit.
    Angles start;
    Angles rest;
    /// 1 is clockwise, -1 the other way.
    int direction;
    /// The ring stops when the speed, in degrees a frame, has fallen below this.
    double stops_below;
};

struct SpinRules {
    /// The ring of the most significant digit first.
    std::vector<RingRules> rings;
    /// How far the rings are past their start angles on the first frame of the final spin.
    double lead = 0;
};

/// The angles of concentric digit rings, frame by frame. They turn freely until they are given
/// their digits, and then slow down together and stop, each at its own speed.
class RingSpin {
public:
    /// At rest on `digits`.
    RingSpin(const SpinRules& rules, const std::vector<int>& digits);

    void turnFreely();
    void slowDownTo(const std::vector<int>& digits);
    /// One frame. Tells which rings stopped on it.
    std::vector<int> advance();

    [[nodiscard]] double angle(int ring) const { return rings_.at(ring).angle; }
    [[nodiscard]] bool isTurning() const;

private:
    struct Ring {
        double angle = 0;
        int digit = 0;
        bool turning = false;
    };

    std::vector<int> slowDown();

    const SpinRules& rules_;
    std::vector<Ring> rings_;
    bool slowing_ = false;
    double speed_ = 0;
    double turned_ = 0;
};

} // namespace tozaro::numbers
