#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "model/data/DatePassHelper.h"
#include "model/holder/DataHolder.h"
#include "model/progression/CountDownEnergy.h"
#include "model/progression/PlayerData.h"
#include "platform/store/MemoryPrefs.h"
#include "platform/store/PlayerPrefs.h"
#include "support/TestEngine.h"

namespace {

using Format = DatePassHelper::DateFormat;

const DateTime today{2026, 3, 10, 12, 0, 0};
const char* const dailyKeys[] = {"VIDEOGIFT", "MISSIONDAILY", "STACKGIFT", "DAILYGIFT"};

// What every start must leave behind, whatever the clock said.
void expectSaneRecords(const PlayerData& p, const std::string& startDay) {
    EXPECT_GE(p.level(), 0);
    EXPECT_LE(p.level(), PlayerData::maxLevel);
    EXPECT_GE(p.exp(), 0);
    EXPECT_GE(p.gold(), 0);
    EXPECT_GE(p.ruby(), 0);
    EXPECT_GE(p.energy(), 0);
    EXPECT_LE(p.energy(), CountDownEnergy::threshold);
    EXPECT_GT(p.hp(), 0);
    for (int state : p.dailyGift())
        EXPECT_TRUE(state >= -1 && state <= 1);
    EXPECT_EQ(p.firstDate().size(), 10u) << p.firstDate();
    for (const char* key : dailyKeys)
        EXPECT_EQ(PlayerPrefs::getString(key), startDay) << key;
    // The energy reference is readable and not ahead of the clock: the countdown ends within one interval.
    const int passed = DatePassHelper::getSecPassed(CountDownEnergy::restoreKey);
    EXPECT_GE(passed, 0) << PlayerPrefs::getString(CountDownEnergy::restoreKey);
    EXPECT_LT(passed, CountDownEnergy::interval);
}

TEST(FarClockTest, TheGameStartsAndRunsAtFarDatesAndAgainAfterTheClockJumps) {
    const struct {
        const char* name;
        DateTime first;
        DateTime second;
        int wantEnergy; // after spending 50 in the first run: one step when the clock jumped forward
    } cases[] = {
        {"1970 then today", {1970, 1, 1, 0, 0, 0}, today, 60},
        {"today then 1970", today, {1970, 1, 1, 0, 0, 0}, 50},
        {"2100 then today", {2100, 2, 28, 23, 59, 58}, today, 50},
        {"today then 2100", today, {2100, 2, 28, 23, 59, 58}, 60},
        {"the last second of 9999 then today", {9999, 12, 31, 23, 59, 58}, today, 50},
        {"today then the last second of 9999", today, {9999, 12, 31, 23, 59, 58}, 60},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto prefs = std::make_shared<MemoryPrefs>();
        {
            TestEngine first(TestEngine::Options{.localTime = c.first, .prefs = prefs});
            first.holder().playerData()->addEnergy(-50); // the menu starts counting the energy back
            first.advance(5.0f);
            // The daily resets ran for the day the game started on, even when the run crossed midnight.
            expectSaneRecords(*first.holder().playerData(),
                              DatePassHelper::format(c.first, Format::ddMMyyyy));
        }
        TestEngine second(TestEngine::Options{.localTime = c.second, .prefs = prefs});
        second.advance(5.0f);
        const PlayerData& p = *second.holder().playerData();
        expectSaneRecords(p, DatePassHelper::format(c.second, Format::ddMMyyyy));
        EXPECT_EQ(p.energy(), c.wantEnergy);
    }
}

TEST(FarClockTest, StoredTimesStayInTheirFormatPastTheLastYearItCanWrite) {
    TestEngine t(TestEngine::Options{.localTime = {9999, 12, 31, 23, 59, 58}});
    t.advance(5.0f); // into the year 10000, which four year digits cannot hold
    t.holder().playerData()->addEnergy(-50);
    t.advance(2.0f);
    EXPECT_EQ(DatePassHelper::getNowString(Format::ddMMyyyyhhmmss), "12/31/9999 23:59:59");
    EXPECT_EQ(DatePassHelper::getNowString(Format::ddMMyyyy), "12/31/9999");
    EXPECT_EQ(PlayerPrefs::getString(CountDownEnergy::restoreKey), "12/31/9999 23:59:59");
    EXPECT_EQ(DatePassHelper::getSecPassed(CountDownEnergy::restoreKey), 0) << "the stored moment reads back";
}

} // namespace
