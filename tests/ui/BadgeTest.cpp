/*
 * Checks the red-note badges on the main menu buttons and events tabs: how many reasons each one
 * counts, and whether its note shows. A table pairs a badge with a step that gives it a reason and
 * one that takes it away, and one loop runs clear, light, clear for each row, refreshing the badge
 * by hand each time. The rows share the same player, inventory and mission data, so each relies on
 * its own clear step. Two further tests cover a badge that updates without a refresh and the
 * lookup through current().
 */
#include "ui/MenuFixture.h"

#include <functional>

#include "model/events/VideoGiftData.h"
#include "model/progression/AchievementData.h"
#include "model/progression/MissionData.h"
#include "model/progression/SkillData.h"
#include "support/PlayerSetup.h"
#include "ui/menu/AccessoriesNotifier.h"
#include "ui/menu/DailyGiftNotifier.h"
#include "ui/menu/EventNotifier.h"
#include "ui/menu/GrownGiftNotifier.h"
#include "ui/menu/MissionNotifier.h"
#include "ui/menu/SkillNotifier.h"
#include "ui/menu/TreasureNotifier.h"
#include "ui/menu/UpgradeNotifier.h"
#include "ui/menu/VidGiftNotifier.h"
#include "ui/menu/VipGiftNotifier.h"

namespace {

using Step = std::function<void(MenuTest&)>;

// Takes away the grown, daily and VIP gifts together. The cases below light a badge by writing 0
// into a gift array, and {1, -1, -1} leaves no such entry.
void noGifts(MenuTest& m) {
    PlayerData& p = *m.t.holder().playerData();
    setUpPlayer(p, {{"rewardGrownGift", {1, -1, -1}}});
    setUpPlayer(p, {{"dailyGift", std::vector<int>(PlayerData::dailyGiftCount, PlayerData::giftLocked)}});
    setUpPlayer(p, {{"curVip", -1}});
}

// With neither gold nor ruby nothing is affordable, which empties both the skill and the upgrade
// badge.
void broke(MenuTest& m) {
    setUpPlayer(*m.t.holder().playerData(), {{"gold", 0}, {"ruby", 0}});
}

// Covers kinds 0 to 2, so one step serves both the inventory badge, lit by a key of kind 1, and
// the treasure badge, lit by kind 0.
void noKeys(MenuTest& m) {
    m.t.holder().inventory()->removeAllAttritionItems();
    for (int kind = 0; kind < 3; ++kind)
        m.t.holder().inventory()->addFreeKey(kind, 0);
}

// clear runs before light as well as after it, so it must also work when there is nothing to take
// away. litCounter is the exact count expected after light.
struct BadgeCase {
    const char* badge; // the badge object's path
    Step light;
    int litCounter;
    Step clear;
};

class BadgeTest : public MenuTest {};

TEST_F(BadgeTest, EachBadgeLightsWithItsReasonsAndClearsWithoutThem) {
    const BadgeCase cases[] = {
        {"SkillsButton/Badge",
         [](MenuTest& m) {
             // Only the basic attack is open and affordable at the start.
             setUpPlayer(*m.t.holder().playerData(), {{"gold", 320}, {"ruby", 0}});
         },
         1, broke},
        // Rings and amulets are affordable too, yet only the four watched slots count.
        {"UpgradeButton/Badge",
         [](MenuTest& m) {
             setUpPlayer(*m.t.holder().playerData(), {{"gold", 100}});
         },
         4, broke},
        {"InventoryButton/Badge", [](MenuTest& m) { m.t.holder().inventory()->addFreeKey(1, 1); }, 1, noKeys},
        {"TreasureButton/Badge", [](MenuTest& m) { m.t.holder().inventory()->addFreeKey(0, 1); }, 1, noKeys},
        {"MissionsButton/Badge",
         [](MenuTest& m) {
             m.t.holder().missionData()->addDone("KILL-MONS", 50);
             m.t.holder().achievementData()->addDone("KILL-MONSTER", 100);
         },
         // Two missions (the kills, and one towards "COMPLETE-ALL" is not yet enough) and one achievement.
         2,
         [](MenuTest& m) {
             // The first clear comes before this test has reported any kills, and the count must
             // still be 0 after it.
             m.t.holder().missionData()->claim("KILL-MONS");
             m.t.holder().achievementData()->reward("KILL-MONSTER");
         }},
        {"EventsButton/Badge",
         [](MenuTest& m) {
             setUpPlayer(*m.t.holder().playerData(), {{"rewardGrownGift", {1, 0, -1}}});
         },
         1, noGifts},
        {"EventPop/DailyGiftTab/Badge",
         [](MenuTest& m) {
             PlayerData& p = *m.t.holder().playerData();
             // A copy of the days, so the changed entry reaches the player only through
             // setUpPlayer.
             auto days = p.dailyGift();
             days[3] = 0;
             setUpPlayer(p, {{"dailyGift", days}});
         },
         1, noGifts},
        {"EventPop/VipGiftTab/Badge",
         [](MenuTest& m) {
             // Both a reached tier and an unclaimed entry for it are set up. noGifts resets only
             // curVip and leaves tiers[0] at 0, so curVip at -1 must be enough to clear the badge.
             setUpPlayer(*m.t.holder().playerData(), {{"curVip", 0}});
             auto tiers = m.t.holder().playerData()->rewardIapStackGift();
             tiers[0] = 0;
             setUpPlayer(*m.t.holder().playerData(), {{"rewardIAPStackGift", tiers}});
         },
         1, noGifts},
        {"EventPop/GrownGiftTab/Badge",
         [](MenuTest& m) {
             setUpPlayer(*m.t.holder().playerData(), {{"rewardGrownGift", {1, 0, -1}}});
         },
         1, noGifts},
        {"EventPop/VideoGiftTab/Badge",
         [](MenuTest& m) {
             m.t.holder().videoGiftData()->loadFromJson(R"({"status":[1,0,-1,-1,-1,-1,-1]})");
         },
         1, [](MenuTest& m) { m.t.holder().videoGiftData()->loadFromJson(R"({"status":[1,1,1,1,1,1,1]})"); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.badge);
        Notifier& badge = find<Notifier>(c.badge);
        c.clear(*this);
        badge.refresh();
        EXPECT_EQ(badge.counter(), 0);
        EXPECT_FALSE(badge.parts().redNote->activeSelf());
        c.light(*this);
        badge.refresh();
        EXPECT_EQ(badge.counter(), c.litCounter);
        EXPECT_TRUE(badge.parts().redNote->activeSelf());
        c.clear(*this);
        badge.refresh();
        EXPECT_EQ(badge.counter(), 0);
        EXPECT_FALSE(badge.parts().redNote->activeSelf());
    }
}

TEST_F(BadgeTest, TheMissionBadgeFollowsReportsAndClaimsByItself) {
    Notifier& badge = find<Notifier>("MissionsButton/Badge");
    // The starting count is not assumed: one up and one down are checked against it, with no
    // refresh() between, so the report and the claim must reach the badge by themselves.
    const int before = badge.counter();
    t.holder().missionData()->addDone("KILL-MONS", 50);
    EXPECT_EQ(badge.counter(), before + 1);
    EXPECT_TRUE(badge.parts().redNote->activeSelf());
    t.holder().missionData()->claim("KILL-MONS");
    EXPECT_EQ(badge.counter(), before);
}

// Compares addresses, so current() must give the very component at that path, not just one of the
// right type.
TEST_F(BadgeTest, BadgesAreReachedThroughTheirInstances) {
    EXPECT_EQ(UpgradeNotifier::current(), &find<UpgradeNotifier>("UpgradeButton/Badge"));
    EXPECT_EQ(SkillNotifier::current(), &find<SkillNotifier>("SkillsButton/Badge"));
    EXPECT_EQ(MissionNotifier::current(), &find<MissionNotifier>("MissionsButton/Badge"));
    EXPECT_EQ(VidGiftNotifier::current(), &find<VidGiftNotifier>("EventPop/VideoGiftTab/Badge"));
    // Searched ones are found even behind the closed events screen.
    EXPECT_EQ(VipGiftNotifier::current(), &find<VipGiftNotifier>("EventPop/VipGiftTab/Badge"));
    EXPECT_EQ(GrownGiftNotifier::current(), &find<GrownGiftNotifier>("EventPop/GrownGiftTab/Badge"));
    EXPECT_EQ(DailyGiftNotifier::current(), &find<DailyGiftNotifier>("EventPop/DailyGiftTab/Badge"));
    EXPECT_EQ(EventNotifier::current(), &find<EventNotifier>("EventsButton/Badge"));
    EXPECT_EQ(AccessoriesNotifier::current(), &find<AccessoriesNotifier>("InventoryButton/Badge"));
    EXPECT_EQ(TreasureNotifier::current(), &find<TreasureNotifier>("TreasureButton/Badge"));
}

} // namespace
