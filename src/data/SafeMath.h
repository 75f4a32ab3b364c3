#pragma once
#include <cstdint>
#include <limits>

// Currency, experience and totals stop at the ends of the 32-bit range instead of wrapping.
inline int addClamped(int a, int64_t b) {
    const int64_t sum = static_cast<int64_t>(a) + b;
    if (sum > std::numeric_limits<int>::max()) return std::numeric_limits<int>::max();
    if (sum < std::numeric_limits<int>::min()) return std::numeric_limits<int>::min();
    return static_cast<int>(sum);
}
