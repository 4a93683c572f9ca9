#pragma once

#include "model/random.h"

#include <numeric>
#include <vector>

namespace tozaro {

/// Draws `count` different numbers below `limit`, each as likely as any other.
inline std::vector<int> selectRandomNumbers(Random& random, int count, int limit) {
    std::vector<int> pool(limit);
    std::iota(pool.begin(), pool.end(), 0);
    std::vector<int> picked;
    while (std::ssize(picked) < count && !pool.empty()) {
        const auto entry = pool.begin() + random.below(static_cast<int>(pool.size()));
        picked.push_back(*entry);
        pool.erase(entry);
    }
    return picked;
}

} // namespace tozaro
