#pragma once

#include <optional>

namespace tozaro::numbers {

/// The motion of Dodeve Duvura's wheel, in degrees: it turns freely until it is given a digit, and
/// then slows down onto that digit in 181 frames.
class SingleWheel {
public:
    [[nodiscard]] double rotation() const { return rotation_; }

    void restOn(int digit);
    void slowDownTo(int digit);
    /// One frame. True when the wheel has come to rest.
    bool advance();

private:
    static constexpr double full_speed = 20;

    double rotation_ = 0;
    double mono_timer_whl_rotation_val = full_speed;
    std::optional<int> target_;
};

} // namespace tozaro::numbers
