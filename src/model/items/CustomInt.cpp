#include "model/items/CustomInt.h"

#include <cmath>

// Shared by the "m" and "k" forms: a whole multiple keeps its exact quotient, anything else is rounded.
static std::string compact(int value, int unit, const char* suffix) {
    const float v = static_cast<float>(value) / static_cast<float>(unit);
    if (value % unit != 0) return std::to_string(std::lround(v)) + suffix;
    return std::to_string(value / unit) + suffix;
}

std::string CustomInt::toString(int value) {
    if (value >= 1000000) return compact(value, 1000000, "m");
    if (value <= 9999) return std::to_string(value);
    return compact(value, 1000, "k");
}
