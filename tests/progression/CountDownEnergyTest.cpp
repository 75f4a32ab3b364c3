/*
 * Drives the timed energy refill by moving an adjustable clock and reading back energy, countdown
 * text and the stored reference moment. A test prepares the player's energy, and often a reference
 * in the preferences, before start() settles the elapsed time; update() then counts on in game
 * time. Clock and preferences are shared state, so both must be ready before start(). The expected
 * values give 10 energy per 300 seconds, and no counting at 100 energy or above.
 */
#include "model/progression/CountDownEnergy.h"
#include "model/data/DatePassHelper.h"
#include "platform/core/Clock.h"
#include "progression/ProgressionFixture.h"
#include "support/PlayerSetup.h"

namespace {

class CountDownEnergyTest : public ProgressionTest {
  protected:
    static constexpr const char* key = "ENERGY-RESTORE";
    void storeReference(long long secondsAgo) {
        // The clock is turned back just for the save, so the stored moment lies secondsAgo in the
        // past while the present is unchanged. A negative value stores a future moment: -60 means
        // one minute ahead.
        Clock::advanceMillis(-1000LL * secondsAgo);
        DatePassHelper::saveNowToPref(key, DatePassHelper::DateFormat::ddMMyyyyhhmmss);
        Clock::advanceMillis(1000LL * secondsAgo);
    }
    // One second of play: the device clock and game time move together.
    void second(CountDownEnergy& c) {
        Clock::advanceMillis(1000);
        c.update(1.0f);
    }
    CountDownEnergy countDown;
};

TEST_F(CountDownEnergyTest, SettlesFromTheStoredReference) {
    const struct {
        const char* name;
        int energy;
        long long referenceAge; // -1: none stored
        int wantEnergy;
        const char* wantText;
        bool shown;
    } cases[] = {
        {"no reference yet", 90, -1, 90, "05:00", true},
        {"299 seconds old", 90, 299, 90, "00:01", true},
        {"two hours old adds one step only", 50, 7200, 60, "05:00", true},
        {"exactly one interval", 95, 300, 105, "", false},
        {"clock set back: reference in the future", 70, -60, 70, "06:00", true},
        {"reference far in the future restarts the interval", 70, -301, 70, "05:00", true},
        {"reference 70 years ahead restarts the interval", 70, -70LL * 365 * 86400, 70, "05:00", true},
    };
    // The text is the interval minus the age: 300 - 299 gives 00:01, and 300 + 60 gives 06:00.
    // From 301 seconds ahead the interval restarts at 05:00. An age of 7200 holds 24 intervals,
    // yet adds one step of 10.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The previous case leaves its reference behind, so without this the case with none stored
        // would not start clean.
        PlayerPrefs::deleteKey(key);
        if (c.referenceAge != -1) storeReference(c.referenceAge);
        setUpPlayer(player(), {{"energy", c.energy}});
        CountDownEnergy fresh;
        fresh.start();
        EXPECT_EQ(player().energy(), c.wantEnergy);
        EXPECT_EQ(fresh.countDownTextShown(), c.shown);
        if (c.shown) {
            EXPECT_EQ(fresh.countDownText(), c.wantText);
        }
        EXPECT_EQ(fresh.isCounting(), c.shown);
        EXPECT_TRUE(PlayerPrefs::hasKey(key));
    }
}

TEST_F(CountDownEnergyTest, FullEnergyStoresNothingAndLeavesTheReference) {
    setUpPlayer(player(), {{"energy", 100}});
    countDown.start();
    EXPECT_FALSE(countDown.countDownTextShown());
    EXPECT_FALSE(countDown.isCounting());
    EXPECT_FALSE(PlayerPrefs::hasKey(key));

    storeReference(10);
    const std::string stored = PlayerPrefs::getString(key);
    setUpPlayer(player(), {{"energy", 140}});
    second(countDown);
    countDown.start();
    EXPECT_EQ(PlayerPrefs::getString(key), stored);
    EXPECT_EQ(player().energy(), 140);
}

TEST_F(CountDownEnergyTest, LastSecondFillsUpAndHides) {
    storeReference(299);
    setUpPlayer(player(), {{"energy", 90}});
    countDown.start();
    EXPECT_EQ(countDown.countDownText(), "00:01");
    second(countDown);
    EXPECT_EQ(player().energy(), 100);
    EXPECT_FALSE(countDown.countDownTextShown());
    EXPECT_FALSE(countDown.isCounting());
    // The tick made the reference 300 seconds old; filling up stored it anew, so its age reads 0.
    EXPECT_EQ(DatePassHelper::getSecPassed(key), 0);
}

TEST_F(CountDownEnergyTest, KeepsCountingWhileTheScreenStaysOpen) {
    setUpPlayer(player(), {{"energy", 70}});
    countDown.start();
    for (int i = 0; i < 150; ++i)
        second(countDown);
    EXPECT_EQ(countDown.countDownText(), "02:30");
    EXPECT_EQ(player().energy(), 70);
    for (int i = 0; i < 150; ++i)
        second(countDown);
    EXPECT_EQ(player().energy(), 80);
    EXPECT_EQ(countDown.countDownText(), "05:00");
    // Small frames add up to whole seconds of game time.
    for (int i = 0; i < 61; ++i) {
        // The display follows the time passed to update(), not the clock: 61 frames are about
        // 1.017 s of game time but only 976 ms here. The 61st frame leaves room for float rounding
        // in the sum.
        Clock::advanceMillis(16);
        countDown.update(1.0f / 60.0f);
    }
    EXPECT_EQ(countDown.countDownText(), "04:59");

    // Leaving the screen stops the countdown; the next screen settles from the stored moment.
    countDown.stop();
    // Two whole intervals pass, yet the next start() grants a single step, 80 to 90.
    Clock::advanceMillis(600 * 1000);
    countDown.update(600.0f);
    EXPECT_EQ(player().energy(), 80);
    CountDownEnergy next;
    next.start();
    EXPECT_EQ(player().energy(), 90);
    EXPECT_EQ(next.countDownText(), "05:00");
}

} // namespace
