#pragma once

#include <array>

namespace tozaro::numbers {

/// Degrees by digit.
using Angles = std::array<int, 10>;

} // namespace tozaro::numbers
