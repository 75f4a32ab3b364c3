#pragma once
#include <array>

// The four chest kinds of the treasure screen; the values index every per-kind table and are stored.
enum class ChestType { SILVER = 0, GOLDEN = 1, DIAMOND = 2, LEGENDARY = 3 };

inline constexpr int chestTypeCount = 4;
// Silver, golden and diamond chests open for free once their countdown has run out; legendary never.
inline constexpr int freeChestKinds = 3;

// What each kind costs and how its free key comes back, by kind value.
struct ChestKinds {
    static constexpr std::array<const char*, chestTypeCount> keyCode{"SILVER-KEY", "GOLDEN-KEY",
                                                                     "DIAMOND-KEY", "LEGENDARY-KEY"};
    static constexpr std::array<int, chestTypeCount> rubyX1{30, 60, 90, 120};
    static constexpr std::array<int, chestTypeCount> rubyX10{270, 540, 810, 1080};
    // Seconds from a free open (or the first look) to the next free key.
    static constexpr std::array<int, freeChestKinds> countDownSec{600, 28800, 86400};
    static constexpr std::array<const char*, freeChestKinds> countDownKey{"COUNTDOWN-KEY1", "COUNTDOWN-KEY2",
                                                                          "COUNTDOWN-KEY3"};
};
