#include <gtest/gtest.h>

#include "model/data/GameSave.h"
#include "model/data/PrefsX.h"
#include "platform/store/MemoryPrefs.h"
#include "platform/store/PlayerPrefs.h"

namespace {

TEST(PrefsXTest, SixtyFourBitValuesAsTwoIntegerEntries) {
    PlayerPrefs::setBackend(std::make_unique<MemoryPrefs>());
    EXPECT_EQ(PrefsX::GetLong("InterPeriod"), 0);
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

TEST(GameSaveTest, ResetItemEatAndPrefsHelpers) {
    PlayerPrefs::setBackend(std::make_unique<MemoryPrefs>());
    GameSave::itemsEat[0] = 3;
    GameSave::itemsEat[11] = 9;
    GameSave::resetItemEat();
    EXPECT_EQ(GameSave::itemsEat, (std::array<int, 12>{}));
    EXPECT_EQ(GameSave::getPrefsInt("x"), 0);
    EXPECT_EQ(GameSave::getPrefsStr("x"), "");
    GameSave::setPrefsInt("x", 4);
    GameSave::setPrefsStr("y", "v");
    EXPECT_EQ(GameSave::getPrefsInt("x"), 4);
    EXPECT_EQ(GameSave::getPrefsStr("y"), "v");
}

} // namespace
