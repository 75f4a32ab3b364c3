/*
 * Checks the energy countdown in the menu's top bar: hidden at full energy, started by spending,
 * and caught up from the moment stored under "ENERGY-RESTORE" when the bar is shown again. Time in
 * the menu passes through t.advance. Time away is imitated by storing an older moment with
 * storeReference and then calling reopen, in that order.
 */
#include "ui/MenuFixture.h"

#include "model/data/DatePassHelper.h"
#include "platform/core/Clock.h"
#include "platform/store/PlayerPrefs.h"
#include "support/PlayerSetup.h"

namespace {

const std::string label = "TopBarCanvas/EnergyCountDown/CountDownText";

class EnergyCountDownTest : public MenuTest {
  protected:
    void storeReference(int secondsAgo) {
        // The clock is moved back just for the save and then forward again, so the present stays
        // put. A negative secondsAgo stores a moment in the future.
        Clock::advanceMillis(-1000LL * secondsAgo);
        DatePassHelper::saveNowToPref("ENERGY-RESTORE", DatePassHelper::DateFormat::ddMMyyyyhhmmss);
        Clock::advanceMillis(1000LL * secondsAgo);
    }
    // The screen shown again settles what passed meanwhile.
    void reopen() {
        GameObject& bar = *SceneManager::findByName("TopBarCanvas");
        bar.setActive(false);
        bar.setActive(true);
    }
};

TEST_F(EnergyCountDownTest, FullEnergyHidesTheCountdown) {
    EXPECT_EQ(player().energy(), 100);
    EXPECT_FALSE(shown(label));
    EXPECT_FALSE(PlayerPrefs::hasKey("ENERGY-RESTORE"));
}

TEST_F(EnergyCountDownTest, SpendingEnergyStartsTheCountdownAndItTicksInGameTime) {
    player().addEnergy(-10);
    EXPECT_TRUE(shown(label));
    EXPECT_EQ(text(label), "05:00");
    // A frame over each mark: the countdown steps once a whole second has gone by.
    t.advance(1.05f);
    EXPECT_EQ(text(label), "04:59");
    // 1.05 s + 299 s passes the 300 s step, so the 10 energy spent come back.
    t.advance(299.0f);
    EXPECT_EQ(player().energy(), 100);
    EXPECT_FALSE(shown(label));
}

TEST_F(EnergyCountDownTest, TheStoredMomentCountsTheTimeAwayFromTheMenu) {
    // A step is 300 s for 10 energy. 7200 s spans 24 steps yet pays one, and a moment 60 s ahead
    // leaves 300 + 60 s, "06:00".
    const struct {
        const char* name;
        int energy;
        int referenceAge;
        int wantEnergy;
        const char* wantLabel;
    } cases[] = {
        {"299 seconds ago", 90, 299, 90, "00:01"},
        {"two hours ago: one step only", 50, 7200, 60, "05:00"},
        {"clock set back", 70, -60, 70, "06:00"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        setUpPlayer(player(), {{"energy", c.energy}});
        storeReference(c.referenceAge);
        reopen();
        EXPECT_EQ(player().energy(), c.wantEnergy);
        if (c.wantEnergy != c.energy) {
            EXPECT_EQ(text("TopBarCanvas/Energy"), std::to_string(c.wantEnergy));
        }
        EXPECT_EQ(text(label), c.wantLabel);
        EXPECT_TRUE(shown(label));
    }
    // The last second of a step: energy back to 100 and the countdown gone.
    setUpPlayer(player(), {{"energy", 90}});
    storeReference(299);
    reopen();
    t.advance(1.05f);
    EXPECT_EQ(player().energy(), 100);
    EXPECT_FALSE(shown(label));
}

} // namespace
