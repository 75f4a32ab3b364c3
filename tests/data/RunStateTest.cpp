/*
 * Checks two kinds of integer limits: 64-bit values split into two 32-bit preference entries and
 * joined again, and the material and coin totals of a level run, which stop at the largest int
 * instead of wrapping.
 */
#include <gtest/gtest.h>

#include <limits>

#include "model/data/PrefsX.h"
#include "platform/store/MemoryPrefs.h"
#include "platform/store/PlayerPrefs.h"
#include "play/run/LevelRun.h"

namespace {

TEST(PrefsXTest, SixtyFourBitValuesAsTwoIntegerEntries) {
    PlayerPrefs::setBackend(std::make_unique<MemoryPrefs>());
    EXPECT_EQ(PrefsX::GetLong("InterPeriod"), 0);
    // For a missing key the defaults are given as halves, low then high: 5 and 1 make 1 * 2^32 +
    // 5.
    EXPECT_EQ(PrefsX::GetLong("InterPeriod", 5, 1), (int64_t{1} << 32) + 5);

    const std::vector<int64_t> values = {-1, 0, 1, 0xffffffffLL, 1767225600123LL, INT64_MIN, INT64_MAX};
    for (int64_t v : values) {
        PrefsX::SetLong("InterPeriod", v);
        EXPECT_EQ(PrefsX::GetLong("InterPeriod"), v);
    }
    PrefsX::SetLong("InterPeriod", -1);
    EXPECT_EQ(PlayerPrefs::getInt("InterPeriod_lowBits"), -1);
    EXPECT_EQ(PlayerPrefs::getInt("InterPeriod_highBits"), -1);
    // The low half is read as unsigned.
    PrefsX::SetLong("InterPeriod", 0x80000000LL);
    EXPECT_EQ(PlayerPrefs::getInt("InterPeriod_highBits"), 0);
    EXPECT_EQ(PrefsX::GetLong("InterPeriod"), 0x80000000LL);
}

TEST(LevelRunTest, MaterialsCountByCodeAndEarningsSaturate) {
    LevelRun run;
    run.addMaterial(1, 3);
    run.addMaterial(12, 9);
    run.addMaterial(1, 2);
    // Codes 1 to 12 map to indexes 0 to 11; a code outside that range is ignored.
    for (int outside : {0, 13, -1})
        run.addMaterial(outside, 7);
    LevelRun::Materials expected{};
    expected[0] = 5;
    expected[11] = 9;
    EXPECT_EQ(run.materials(), expected);
    run.clearMaterials();
    EXPECT_EQ(run.materials(), LevelRun::Materials{});

    run.setEarnedCoin(std::numeric_limits<int>::max() - 1);
    run.addCoin(5);
    EXPECT_EQ(run.earnedCoin(), std::numeric_limits<int>::max());
    // The first call fills the entry to the limit, so adding one more must leave it unchanged.
    run.addMaterial(2, std::numeric_limits<int>::max());
    run.addMaterial(2, 1);
    EXPECT_EQ(run.materials()[1], std::numeric_limits<int>::max());
}

} // namespace
