#pragma once

namespace practice::roulette {

constexpr int numbers = 38; ///< 0 to 36, and 37 for double zero
constexpr int positions = 160;

/// The multiple of its stake that a position of the table pays on a number; 0 when it loses.
int pays(int position, int number);

} // namespace practice::roulette
