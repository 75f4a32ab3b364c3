/*
 * Checks how a piece of equipment gains a level for gold or rubies: when an attempt is allowed,
 * what it costs, how the percent roll decides, and what is saved and counted afterwards. The
 * fixture replaces one price row and fills the player's purse, then a test adjusts single percents
 * or levels. Draws are queued with forceNext just before an attempt, so the outcome is fixed in
 * advance. Pieces are references into the engine's own inventory, so a level written by a test is
 * what the next attempt starts from.
 */
#include <gtest/gtest.h>

#include "model/holder/DataHolder.h"
#include "model/items/NItemDefine.h"
#include "model/progression/AchievementData.h"
#include "model/progression/Inventory.h"
#include "model/progression/ItemFactory.h"
#include "model/progression/MissionData.h"
#include "model/progression/PlayerData.h"
#include "platform/core/Random.h"
#include "support/PlayerSetup.h"
#include "support/TestEngine.h"

namespace {

// Upgrade rows of the white rarity: gold 100 (not for gold from level 5), ruby 10, percent as the test sets.
class UpgradeTest : public ::testing::Test {
  protected:
    // The lists hold ten entries, indexed by the piece's current level, so entry 0 pays for going
    // from 0 to 1 and entry 9 for the step to 10. Gold is on sale again at entry 9, which lets the
    // last step be bought with gold.
    void SetUp() override {
        NItemDefine::CostToUpgrade row;
        row.gold = {100, 100, 100, 100, 100, -1, -1, -1, -1, 100};
        row.ruby = std::vector<int>(10, 10);
        row.percent = std::vector<int>(10, 50);
        t.holder().nItemDefine()->costToUpgrade.at(0) = row;
        setUpPlayer(player(), {{"gold", 1000}, {"ruby", 1000}});
    }
    // A forced draw that no roll took would otherwise carry over into the next test.
    void TearDown() override { Random::clearForced(); }

    PlayerData& player() { return *t.holder().playerData(); }
    Inventory& inv() { return *t.holder().inventory(); }
    MainItemInven& piece(const std::string& key) { return *inv().getMainItemByKey(key); }
    void setPercent(int level, int p) { t.holder().nItemDefine()->costToUpgrade.at(0).percent.at(level) = p; }
    // Loads a second Inventory from the preferences, so the result shows what was really saved,
    // not what the live inventory holds in memory. The key must exist in the save, because the
    // lookup is dereferenced unchecked.
    int storedLevel(const std::string& key) {
        Inventory stored;
        stored.loadFromPref();
        return stored.getMainItemByKey(key)->level;
    }

    TestEngine t;
};

// "" for a gained level or an attempt not allowed, "FAIL" for a lost roll, else the refusal.
std::string attempt(MainItemInven& item, bool withGold) {
    const Outcome<UpgradeOutcome> r = withGold ? item.upgradeGold() : item.upgradeRuby();
    if (!r) return std::string(refusalCode(r.error()));
    // Upgraded and NotAllowed both give an empty string, so a caller that needs to tell them apart
    // must also look at the level or the purse.
    return r.value() == UpgradeOutcome::Failed ? "FAIL" : "";
}

} // namespace

// Covers both sides of the limit for each currency: with 50 percent a draw of 50 wins and 51
// loses. The comparison includes equality, so even 0 percent wins on a draw of 0.
TEST_F(UpgradeTest, SucceedsWhenTheDrawIsAtMostThePercent) {
    struct Case {
        bool gold;
        int percent;
        int draw;
        bool success;
    };
    const std::vector<Case> cases = {
        {true, 50, 50, true}, {true, 50, 51, false}, {true, 100, 100, true}, {true, 0, 0, true},
        {true, 0, 1, false},  {false, 30, 30, true}, {false, 30, 31, false}, {false, 100, 100, true},
    };
    const std::string key = "ARMOR-TITAN-WHITE|1";
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << (c.gold ? "gold" : "ruby") << " p=" << c.percent << " r=" << c.draw);
        // A won case leaves the piece at level 1 both in memory and in the save. Resetting and
        // saving here makes the next case read percent entry 0 again and keeps storedLevel from
        // seeing the previous result.
        piece(key).level = 0;
        inv().save();
        setPercent(0, c.percent);
        setUpPlayer(player(), {{"gold", 1000}, {"ruby", 1000}});
        Random::forceNext({static_cast<double>(c.draw)});
        EXPECT_EQ(attempt(piece(key), c.gold), c.success ? "" : "FAIL");
        EXPECT_EQ(piece(key).level, c.success ? 1 : 0);
        EXPECT_EQ(storedLevel(key), c.success ? 1 : 0);
        // Starting from 1000 of each, a gold attempt leaves 900 and a ruby attempt 990, and the
        // other currency stays untouched.
        EXPECT_EQ(player().gold(), c.gold ? 900 : 1000) << "the price is paid whatever the outcome";
        EXPECT_EQ(player().ruby(), c.gold ? 1000 : 990);
    }
}

TEST_F(UpgradeTest, SuccessRaisesTheStats) {
    MainItemInven& armor = piece("ARMOR-TITAN-WHITE|1");
    const int def = player().def();
    setPercent(0, 100);
    Random::forceNext({0});
    EXPECT_EQ(armor.upgradeGold().value(), UpgradeOutcome::Upgraded);
    EXPECT_GT(player().def(), def);
}

TEST_F(UpgradeTest, LastLevelAndRefusedAttempts) {
    MainItemInven& armor = piece("ARMOR-TITAN-WHITE|1");
    // Level 9 is the last one with a price entry: gold 100, and the percent set below to 100, so
    // even the highest draw used here wins.
    armor.level = 9;
    setPercent(9, 100);
    Random::forceNext({100});
    EXPECT_EQ(armor.upgradeGold().value(), UpgradeOutcome::Upgraded);
    EXPECT_EQ(armor.level, 10);
    EXPECT_FALSE(armor.canUpgradeWithGold());
    EXPECT_FALSE(armor.canUpgradeWithRuby());
    // Level 10 has no entry in the ten-entry lists, and -1 is the answer for a price that does not
    // exist.
    EXPECT_EQ(armor.getGoldCostUpgradeNextLevel(), -1);
    setUpPlayer(player(), {{"gold", 1000}});
    // Not allowed: nothing happens, nothing is refused.
    EXPECT_EQ(armor.upgradeGold().value(), UpgradeOutcome::NotAllowed);
    // NotAllowed arrives as a value, not as an error, which is why value() can be read here
    // without checking the outcome first.
    EXPECT_EQ(armor.upgradeRuby().value(), UpgradeOutcome::NotAllowed);
    EXPECT_EQ(armor.level, 10);
    EXPECT_EQ(player().gold(), 1000);

    // A gold price of -1: only rubies can buy this step.
    armor.level = 5;
    EXPECT_FALSE(armor.canUpgradeWithGold());
    EXPECT_TRUE(armor.canUpgradeWithRuby());
    EXPECT_EQ(armor.upgradeGold().value(), UpgradeOutcome::NotAllowed);
    EXPECT_EQ(player().gold(), 1000);

    // A save holding a level past the top cannot reach outside the price rows.
    armor.level = 12;
    // Level 12 would index beyond the ten entries, so both the permission check and the percent
    // lookup must test the range before reading.
    EXPECT_FALSE(armor.canUpgradeWithRuby());
    EXPECT_EQ(armor.getPercentSuccess(), -1);
}

TEST_F(UpgradeTest, ExactPriceLeavesNothing) {
    MainItemInven& armor = piece("ARMOR-TITAN-WHITE|1");
    // Against the default 50 percent, draw 0 wins and draw 100 loses. Both paths must take the
    // purse from 100 to exactly 0, and the level goes back to 0 each time because a win raises it.
    for (int draw : {0, 100}) {
        armor.level = 0;
        setUpPlayer(player(), {{"gold", 100}});
        EXPECT_TRUE(armor.canUpgradeWithGold());
        Random::forceNext({static_cast<double>(draw)});
        EXPECT_EQ(attempt(armor, true), draw == 0 ? "" : "FAIL");
        EXPECT_EQ(player().gold(), 0);
    }
    // The last draw lost, so the piece is still at level 0 and the price is still 100: 99 is one
    // short.
    setUpPlayer(player(), {{"gold", 99}});
    EXPECT_FALSE(armor.canUpgradeWithGold());
}

TEST_F(UpgradeTest, CountsUpgradesOfArmorShoesGlovesAndPants) {
    struct Case {
        const char* key;
        const char* counter; // "" for none
    };
    const std::vector<Case> cases = {
        {"ARMOR-TITAN-WHITE|1", "UP-ARMOR"}, {"RING-TITAN-WHITE|2", ""},
        {"AMULET-TITAN-WHITE|3", ""},        {"SHOE-TITAN-WHITE|4", "UP-SHOE"},
        {"PANTS-TITAN-WHITE|5", "UP-PANTS"}, {"GLOVER-TITAN-WHITE|6", "UP-GLOVER"},
    };
    MissionData& missions = *t.holder().missionData();
    AchievementData& achievements = *t.holder().achievementData();
    setPercent(0, 100);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        // Adds up the progress of the whole mission and achievement lists, so for a ring or amulet
        // a step on any counter shows, not just on an expected one.
        auto total = [&] {
            int sum = 0;
            for (const auto& m : missions.missions())
                sum += m.done;
            for (const auto& a : achievements.achievements())
                sum += a.done;
            return sum;
        };
        const int before = total();
        int mission = 0, achievement = 0;
        // An empty counter string starts with its terminating zero, so this is false for pieces
        // that have no counter.
        if (c.counter[0]) {
            ASSERT_NE(missions.getMission(c.counter), nullptr);
            mission = missions.getMission(c.counter)->done;
            achievement = achievements.getAchievementSave(c.counter)->done;
        }
        // One draw is queued per piece. The six upgrades cost 100 gold each, 600 of the 1000 in
        // the purse, so none of them fails for lack of money.
        Random::forceNext({0});
        EXPECT_EQ(piece(c.key).upgradeGold().value(), UpgradeOutcome::Upgraded);
        if (c.counter[0]) {
            EXPECT_EQ(missions.getMission(c.counter)->done, mission + 1);
            EXPECT_EQ(achievements.getAchievementSave(c.counter)->done, achievement + 1);
        } else {
            EXPECT_EQ(total(), before) << "rings and amulets count for nothing";
        }
    }
}

TEST_F(UpgradeTest, PieceWithoutDefinitionCannotUpgrade) {
    inv().addEntry(ItemFactory::makeAMainItem("HELMET-TITAN-RED"));
    // The key is read back from the last entry, which relies on addEntry appending the new piece
    // at the end of the list.
    MainItemInven& odd = *inv().getMainItemByKey(inv().mainItems().back().key);
    EXPECT_FALSE(odd.canUpgradeWithGold());
    EXPECT_FALSE(odd.canUpgradeWithRuby());
    EXPECT_EQ(odd.upgradeRuby().value(), UpgradeOutcome::NotAllowed);
    EXPECT_EQ(odd.level, 0);
    // Still the amount from SetUp, so the attempt that was not allowed took no payment.
    EXPECT_EQ(player().ruby(), 1000);
}
