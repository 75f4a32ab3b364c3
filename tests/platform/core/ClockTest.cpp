#include <gtest/gtest.h>

#include <cstdint>

#include "platform/core/Clock.h"

namespace {

TEST(ClockTest, DateTimesAndEpochSecondsConvertBothWaysAcrossTheCalendar) {
    const struct {
        DateTime local;
        int64_t seconds;
    } cases[] = {
        {{1970, 1, 1, 0, 0, 0}, 0},
        {{1969, 12, 31, 23, 59, 59}, -1},
        {{2000, 2, 29, 12, 0, 0}, 951825600},    // a leap day of a century divisible by 400
        {{2100, 2, 28, 23, 59, 59}, 4107542399}, // 2100 is no leap year: next comes March 1
        {{2100, 3, 1, 0, 0, 0}, 4107542400},
        {{2038, 1, 19, 3, 14, 8}, int64_t{1} << 31}, // past the 32-bit seconds of older clocks
        {{9999, 12, 31, 23, 59, 59}, 253402300799},
        {{10000, 1, 1, 0, 0, 0}, 253402300800},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.seconds);
        EXPECT_EQ(c.local.toEpochSeconds(), c.seconds);
        EXPECT_EQ(DateTime::fromEpochSeconds(c.seconds), c.local);
    }
}

TEST(ClockTest, AFixedClockReadsTheLocalTimeItWasSetTo) {
    for (const DateTime local : {DateTime{1970, 1, 1, 0, 0, 0}, DateTime{2100, 12, 31, 23, 59, 59},
                                 DateTime{9999, 12, 31, 23, 59, 59}}) {
        SCOPED_TRACE(local.year);
        for (const int offset : {0, 3600, -5 * 3600}) {
            Clock::setFixedLocal(local, offset);
            EXPECT_EQ(Clock::nowLocal(), local);
            EXPECT_EQ(Clock::utcMillis(), (local.toEpochSeconds() - offset) * 1000);
        }
    }
    // Local midnight of 1970 east of Greenwich is before the UTC epoch.
    Clock::setFixedLocal({1970, 1, 1, 0, 0, 0}, 3600);
    Clock::advanceMillis(-1);
    EXPECT_EQ(Clock::nowLocal(), (DateTime{1969, 12, 31, 23, 59, 59}));
    Clock::useSystem();
}

} // namespace
