/*
 * Checks the date texts, elapsed seconds, new-day decisions and duration texts of DatePassHelper,
 * and the epoch milliseconds of GlobalCountDown, on a clock that the tests move by hand. The
 * fixture gives its tests a fresh in-memory store and a fixed local time, then puts the system
 * clock back. A test stores a moment or a day, moves the clock and compares the answer with the
 * difference. The two tests at the end need no store and do without the fixture.
 */
#include <gtest/gtest.h>

#include "model/data/DatePassHelper.h"
#include "model/data/GlobalCountDown.h"
#include "platform/store/MemoryPrefs.h"
#include "platform/store/PlayerPrefs.h"

namespace {

using Format = DatePassHelper::DateFormat;

class DatePassHelperTest : public ::testing::Test {
  protected:
    void SetUp() override {
        PlayerPrefs::setBackend(std::make_unique<MemoryPrefs>());
        Clock::setFixedLocal({2026, 3, 10, 12, 0, 5});
    }
    void TearDown() override { Clock::useSystem(); }
};

TEST_F(DatePassHelperTest, WritesTheThreeFormats) {
    Clock::setFixedLocal({2026, 1, 2, 3, 4, 5});
    // The month comes first although the format name starts with dd: 2 January is written 01/02.
    // Each field has its own value, so swapped fields would show.
    EXPECT_EQ(DatePassHelper::getNowString(Format::ddMMyyyy), "01/02/2026");
    EXPECT_EQ(DatePassHelper::getNowString(Format::ddMMyyyyhhmmss), "01/02/2026 03:04:05");
    EXPECT_EQ(DatePassHelper::getNowString(Format::hhmmss), "03:04:05");
}

TEST_F(DatePassHelperTest, SecondsPassedSinceAStoredMoment) {
    EXPECT_EQ(DatePassHelper::getSecPassed("ENERGY-RESTORE"), -1);
    PlayerPrefs::setString("ENERGY-RESTORE", "");
    EXPECT_EQ(DatePassHelper::getSecPassed("ENERGY-RESTORE"), -1);

    DatePassHelper::saveNowToPref("ENERGY-RESTORE", Format::ddMMyyyyhhmmss);
    EXPECT_EQ(DatePassHelper::getSecPassed("ENERGY-RESTORE"), 0);
    Clock::advanceMillis(3600 * 1000 + 999); // parts of a second are truncated
    EXPECT_EQ(DatePassHelper::getSecPassed("ENERGY-RESTORE"), 3600);
    // Across a month and a year end.
    PlayerPrefs::setString("BLACKMARTKET", "12/31/2025 23:59:59");
    Clock::setFixedLocal({2026, 1, 1, 0, 0, 1});
    EXPECT_EQ(DatePassHelper::getSecPassed("BLACKMARTKET"), 2);
    // A clock moved back gives a negative count.
    Clock::setFixedLocal({2025, 12, 31, 23, 0, 0});
    // 23:00:00 lies 59 minutes and 59 seconds before the stored 23:59:59, hence -3599.
    EXPECT_EQ(DatePassHelper::getSecPassed("BLACKMARTKET"), -3599);
    // Text that does not match the format restarts the timer instead of failing.
    PlayerPrefs::setString("COUNTDOWN-KEY1", "yesterday");
    EXPECT_EQ(DatePassHelper::getSecPassed("COUNTDOWN-KEY1"), -1);
}

TEST_F(DatePassHelperTest, ProcessIfNewDay) {
    int onTrue = 0, onFalse = 0;
    auto run = [&](bool overwrite = true) {
        DatePassHelper::processIfNewDay(
            "DAILYGIFT", Format::ddMMyyyy, [&] { ++onTrue; }, [&] { ++onFalse; }, overwrite);
    };
    run(); // missing
    EXPECT_EQ(onTrue, 1);
    EXPECT_EQ(PlayerPrefs::getString("DAILYGIFT"), "03/10/2026");
    Clock::advanceMillis(3600 * 1000); // same day
    run();
    EXPECT_EQ(onTrue, 1);
    EXPECT_EQ(onFalse, 1);
    // A new day means a different date, not a later one, so 9 March against the stored 10 March
    // counts. Without overwriting, the difference remains and the next run counts again.
    Clock::setFixedLocal({2026, 3, 9, 23, 0, 0}); // moved back a day
    run(false);
    EXPECT_EQ(onTrue, 2);
    EXPECT_EQ(PlayerPrefs::getString("DAILYGIFT"), "03/10/2026"); // not overwritten
    run();
    EXPECT_EQ(onTrue, 3);
    EXPECT_EQ(PlayerPrefs::getString("DAILYGIFT"), "03/09/2026");
    // The action runs before the new date is stored.
    Clock::setFixedLocal({2026, 3, 11, 8, 0, 0});
    std::string seen;
    DatePassHelper::processIfNewDay(
        "DAILYGIFT", Format::ddMMyyyy, [&] { seen = PlayerPrefs::getString("DAILYGIFT"); }, nullptr, true);
    EXPECT_EQ(seen, "03/09/2026");
}

TEST(SplitSecondToStringTest, Table) {
    // The hour field appears from 3600 seconds on and does not wrap at a day: 360000 / 3600 gives
    // 100 hours.
    const std::vector<std::pair<int, std::string>> cases = {
        {0, "00:00"},        {9, "00:09"},        {59, "00:59"},       {60, "01:00"},
        {600, "10:00"},      {3599, "59:59"},     {3600, "01:00:00"},  {3661, "01:01:01"},
        {35999, "09:59:59"}, {36000, "10:00:00"}, {86399, "23:59:59"}, {360000, "100:00:00"},
    };
    for (const auto& [value, text] : cases)
        EXPECT_EQ(DatePassHelper::splitSecondToString(value), text) << value;
}

TEST(GlobalCountDownTest, MillisecondsSinceTheEpochInUtc) {
    Clock::setFixed(1000, 5 * 3600); // the local offset does not matter
    EXPECT_EQ(GlobalCountDown::currentTimeMillis(), 1000);
    Clock::setFixedLocal({1970, 1, 1, 0, 0, 1});
    EXPECT_EQ(GlobalCountDown::currentTimeMillis(), 1000);
    // The clock is shared by all tests, so the fixed time must not outlive this one.
    Clock::useSystem();
    EXPECT_GT(GlobalCountDown::currentTimeMillis(), 1700000000000LL);
}

} // namespace
