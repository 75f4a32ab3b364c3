/*
 * Turns the authored progression numbers into values for a given level, in two ways. Attack,
 * defence and health grow exponentially from a base through curveValue, while getValueStat picks
 * one integer out of a comma-separated row. Both use 0-based levels, and a failed table lookup is
 * logged and read as 0.
 */
#include "model/progression/PlayerDefine.h"

#include <charconv>
#include <cmath>
#include <limits>

#include "platform/core/Log.h"

void PlayerDefine::fields(RecordFields& f) {
    f("playerStats", playerStats);
    f("baseDef", baseDef);
    f("baseDamage", baseDamage);
    f("baseHp", baseHp);
    f("increDefPerLevel", increDefPerLevel);
    f("increDamagePerLevel", increDamagePerLevel);
    f("increHpPerLevel", increHpPerLevel);
    f("iapGiftPoint", iapGiftPoint);
}

// Level 0 gives the base itself, as the factor is then 1. With base 100 and 50 percent, level 2
// gives 2.25 * 100 = 225.
int PlayerDefine::curveValue(int base, double growthPercent, int level) {
    const double factor = std::pow(1.0 + growthPercent / 100.0, level);
    // The limits below are the largest float under 2^31 and its negative. The tests are written
    // negated so that a NaN, for which every comparison is false, leaves at the first one and does
    // not reach the cast.
    const float product = static_cast<float>(factor) * static_cast<float>(base);
    // A runaway curve stops at the ends of int instead of converting out of range.
    if (!(product < 2147483520.0f)) return std::numeric_limits<int>::max();
    if (!(product > -2147483520.0f)) return std::numeric_limits<int>::min();
    return static_cast<int>(product);
}

int PlayerDefine::getValueStat(int level, int type) const {
    if (level < 0 || level >= static_cast<int>(playerStats.size()) || type < 0) {
        Log::error("PlayerDefine: no stat row for level " + std::to_string(level));
        return 0;
    }
    const std::string& row = playerStats[level];
    size_t start = 0;
    // Skips one comma per step: for type 3 in "5,6,7,80" start ends up on the 8.
    for (int i = 0; i < type; ++i) {
        start = row.find(',', start);
        if (start == std::string::npos) {
            Log::error("PlayerDefine: row " + std::to_string(level) + " has no value " +
                       std::to_string(type));
            return 0;
        }
        ++start;
    }
    size_t end = row.find(',', start);
    if (end == std::string::npos) end = row.size();
    // from_chars does not skip leading spaces, so a row written as "5, 6" needs this.
    while (start < end && row[start] == ' ')
        ++start;
    int value = 0;
    auto [ptr, ec] = std::from_chars(row.data() + start, row.data() + end, value);
    // Only a field that does not begin with a number, or one too large for int, is rejected. Text
    // after the digits is ignored, so "12x" reads as 12.
    if (ec != std::errc() || ptr == row.data() + start) {
        Log::error("PlayerDefine: row " + std::to_string(level) + " value " + std::to_string(type) +
                   " is not a number");
        return 0;
    }
    return value;
}
