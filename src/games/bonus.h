#pragma once

#include "scene/object.h"

#include <algorithm>

namespace tozaro {

/// Shows a multiplier on a bonus clip, whose frame n stands for n and frame 1 for no bonus.
/// The clip's `multiplier` also carries what no frame number can, such as 2.5.
inline void showBonus(const Object& clip, double bonus) {
    constexpr double last_frame = 1e6;
    clip.gotoAndStop(static_cast<int>(std::clamp(bonus, 1.0, last_frame)));
    clip.set("multiplier", std::max(bonus, 1.0));
}

} // namespace tozaro
