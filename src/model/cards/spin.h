#pragma once

#include "model/cards/deck.h"

#include <algorithm>
#include <optional>
#include <utility>

namespace tozaro::cards {

/// The course of one spin: the rings gather speed, turn until the result is known, and run out.
class Spin {
public:
    /// The result may come before the spin starts, or at any frame of it.
    void fnOnSetWinCard(RingAngles angles) { result_ = angles; }

    /// The degrees that each ring turns on this frame, the outer one clockwise.
    double advance() { return std::exchange(speed_, std::min(speed_ + acceleration, max)); }

    /// The rotations to run out to, once the rings are at full speed and the result is known.
    [[nodiscard]] std::optional<RingAngles> runOut() const {
        if (!result_ || speed_ < max)
            return std::nullopt;
        return RingAngles{getRotationChange(result_->outer), -getRotationChange(-result_->inner)};
    }

private:
    static constexpr double acceleration = 0.5;
    static constexpr double max = 3;

    /// The same angle within the fourth clockwise turn.
    static double getRotationChange(double angle) { return angle + (angle < 0 ? 1440 : 1080); }

    double speed_ = 1;
    std::optional<RingAngles> result_;
};

} // namespace tozaro::cards
