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

// The difference of two 64-bit moments, one of them stored (and so anything at all), stopping at the ends
// of the range instead of wrapping.
inline int64_t subClamped(int64_t a, int64_t b) {
    int64_t difference = 0;
    if (__builtin_sub_overflow(a, b, &difference))
        return b < 0 ? std::numeric_limits<int64_t>::max() : std::numeric_limits<int64_t>::min();
    return difference;
}
