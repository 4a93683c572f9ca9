#pragma once

#include <cstdint>
#include <random>

namespace tozaro {

/// Uniform random numbers; a seed replays them.
class Random {
public:
    explicit Random(std::uint64_t seed) : engine_(seed) {}

    /// From 0 up to, but not including, 1.
    double fraction() { return static_cast<double>(engine_() >> 11U) * 0x1p-53; }
    /// A whole number from 0 up to, but not including, `limit`.
    int below(int limit) { return static_cast<int>(fraction() * limit); }

private:
    std::mt19937_64 engine_;
};

} // namespace tozaro
