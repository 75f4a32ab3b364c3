/*
 * Checks the gift state arrays of the player record and the chain of video gifts, where -1 is
 * locked, 0 open and 1 collected. Tests load an array with the value that drives it, such as total
 * purchases or level, then call an unlock, refresh or reward method and compare the result.
 * Several also look for the change in the stored copy. Thresholds come from shared definitions,
 * which the tests overwrite before the call that reads them.
 */
#include <array>

#include "model/events/GrownGiftDefine.h"
#include "model/events/VideoGiftData.h"
#include "progression/ProgressionFixture.h"
#include "support/PlayerSetup.h"

namespace {

using PlayerGiftsTest = ProgressionTest;
using Days = std::array<int, PlayerData::dailyGiftCount>;
using Tiers = std::array<int, PlayerData::vipTierCount>;

// The head goes in from index 0 and rest fills what follows: days({1, 1, 0}, -1) is 1, 1, 0, -1
// and so on. The head must not be longer than the array, as the index is not checked.
Days days(std::initializer_list<int> head, int rest) {
    Days d;
    d.fill(rest);
    int i = 0;
    for (int v : head)
        d[i++] = v;
    return d;
}

TEST_F(PlayerGiftsTest, DailyCalendarQueries) {
    const struct {
        const char* name;
        Days states;
        int firstLock, canReward;
    } cases[] = {
        {"collected, collected, open, locked...", days({1, 1, 0}, -1), 2, 2},
        {"all collected", days({}, 1), 0, -1},
        {"all locked", days({}, -1), 0, -1},
        {"collected then locked", days({1}, -1), 1, -1},
        {"two open after three collected", days({1, 1, 1, 0, 0}, -1), 3, 3},
    };
    // getFirstLockGift() gives the first entry not yet collected, open or locked, and falls back
    // to 0 when all are collected. So 0 stands for both all collected and all locked.
    // getCanRewardDaily() gives the first open entry, or -1 if there is none.
    for (const auto& c : cases) {
        setUpPlayer(player(), {{"dailyGift", c.states}});
        EXPECT_EQ(player().getFirstLockGift(), c.firstLock) << c.name;
        EXPECT_EQ(player().getCanRewardDaily(), c.canReward) << c.name;
    }
    setUpPlayer(player(), {{"dailyGift", days({}, 1)}});
    auto lastOpen = player().dailyGift();
    // With everything else collected, both queries must scan as far as this entry.
    lastOpen[27] = 0;
    setUpPlayer(player(), {{"dailyGift", lastOpen}});
    EXPECT_EQ(player().getFirstLockGift(), 27);
    EXPECT_EQ(player().getCanRewardDaily(), 27);
}

TEST_F(PlayerGiftsTest, DailyCalendarOpensOneDayAtATime) {
    PlayerData& p = player();
    setUpPlayer(p, {{"dailyGift", days({}, -1)}});
    // Opening does not wait for collecting: the second call opens day 1 while day 0 is still
    // uncollected.
    p.unlockNextGiftDay();
    p.unlockNextGiftDay();
    EXPECT_EQ(p.dailyGift(), days({0, 0}, -1));
    p.rewardDailyGift(0);
    EXPECT_EQ(p.dailyGift(), days({1, 0}, -1));
    EXPECT_EQ(p.getCanRewardDaily(), 1);
    EXPECT_NE(storedPlayer().find("\"dailyGift\":[1,0,-1"), std::string::npos);

    setUpPlayer(p, {{"dailyGift", days({}, 1)}});
    p.unlockNextGiftDay();
    EXPECT_EQ(p.dailyGift(), days({}, 1));
}

TEST_F(PlayerGiftsTest, CurrentVipByTotal) {
    define().iapGiftPoint = {2, 10, 25, 50, 100};
    const struct {
        float total;
        int vip;
    } cases[] = {{0, -1}, {1.99f, -1}, {2, 0}, {9.99f, 0}, {10, 1}, {25, 2}, {99, 3}, {100, 4}, {5000, 4}};
    // The tier is the index of the last threshold reached, the bound included: 9.99 stays at 0 and
    // 10 gives 1. Below the first threshold it is -1, and beyond the last it stays 4.
    for (const auto& c : cases) {
        setUpPlayer(player(), {{"totalIAPPurchared", c.total}});
        EXPECT_EQ(player().getCurrentVip(), c.vip) << c.total;
    }
    // A first tier at 0 is everyone's tier.
    define().iapGiftPoint = {0, 10, 25, 50, 100};
    setUpPlayer(player(), {{"totalIAPPurchared", 0}});
    EXPECT_EQ(player().getCurrentVip(), 0);
}

TEST_F(PlayerGiftsTest, PurchasesOpenTheCurrentTier) {
    define().iapGiftPoint = {2, 10, 25, 50, 100};
    PlayerData& p = player();
    setUpPlayer(p, {{"rewardIAPStackGift", {-1, -1, -1, -1, -1}}});
    setUpPlayer(p, {{"totalIAPPurchared", 0}});
    p.addTotalIapPurchased(1);
    EXPECT_EQ(p.curVip(), -1);
    EXPECT_FALSE(p.haveRewardIAPStack());
    EXPECT_EQ(p.getFirstCanRewardIAP(), -1);

    p.addTotalIapPurchased(9); // 10: tier 1, tier 0 was passed over
    EXPECT_EQ(p.curVip(), 1);
    EXPECT_EQ(p.rewardIapStackGift(), (Tiers{-1, 0, -1, -1, -1}));
    EXPECT_TRUE(p.haveRewardIAPStack());
    EXPECT_EQ(p.getFirstCanRewardIAP(), 1);
    // Jumping from a total of 1 to 10 opened tier 1 alone, so the first locked entry is the
    // skipped tier 0.
    EXPECT_EQ(p.getFirstLockRewardIAP(), 0);

    p.setRewardIAPStackGift(1, 1);
    EXPECT_FALSE(p.haveRewardIAPStack());
    // A purchase may open a locked entry only; turning a 1 back into 0 here would hand out the
    // same gift twice. Reopening is left to refreshIapStackGift().
    p.addTotalIapPurchased(0.5f); // same tier, already collected: stays collected
    EXPECT_EQ(p.rewardIapStackGift()[1], 1);
    EXPECT_NE(storedPlayer().find("\"curVip\":1"), std::string::npos);
}

TEST_F(PlayerGiftsTest, NewDayReopensOnlyTheCurrentTier) {
    define().iapGiftPoint = {2, 10, 25, 50, 100};
    const struct {
        const char* name;
        Tiers before;
        float total;
        Tiers after;
    } cases[] = {
        {"current tier collected", {-1, 1, -1, -1, -1}, 12, {-1, 0, -1, -1, -1}},
        {"lower tier stays collected", {1, 1, -1, -1, -1}, 10, {1, 0, -1, -1, -1}},
        {"last tier", {1, 1, 1, 1, 1}, 150, {1, 1, 1, 1, 0}},
        {"nothing collected", {0, -1, -1, -1, -1}, 3, {0, -1, -1, -1, -1}},
        {"nothing bought", {-1, -1, -1, -1, -1}, 0, {-1, -1, -1, -1, -1}},
    };
    // The total picks the entry: 12 gives tier 1, whose 1 becomes 0, and 150 gives tier 4. A total
    // of 0 gives tier -1, which must not be used as an index.
    for (const auto& c : cases) {
        setUpPlayer(player(), {{"rewardIAPStackGift", c.before}, {"totalIAPPurchared", c.total}});
        player().refreshIapStackGift();
        EXPECT_EQ(player().rewardIapStackGift(), c.after) << c.name;
    }
}

TEST_F(PlayerGiftsTest, GrowthGiftsOpenWithLevelAndStayCollected) {
    // A reference into the shared definition, so the levels set below are what the player's
    // refresh reads.
    auto& gifts = holder().grownGiftDefine()->growGifts;
    ASSERT_EQ(gifts.size(), 3u);
    gifts[0].level = 2;
    gifts[1].level = 5;
    // Two gifts share level 5, so one refresh at level 7 must open both.
    gifts[2].level = 5;
    PlayerData& p = player();
    setUpPlayer(p, {{"rewardGrownGift", {-1, -1, -1}}});
    setUpPlayer(p, {{"level", 1}});
    p.refreshGrownGift();
    EXPECT_EQ(p.rewardGrownGift(), (std::array<int, 3>{-1, -1, -1}));

    setUpPlayer(p, {{"level", 2}});
    p.refreshGrownGift();
    EXPECT_EQ(p.rewardGrownGift(), (std::array<int, 3>{0, -1, -1}));
    EXPECT_TRUE(p.canRewardGrownUp(0));
    EXPECT_FALSE(p.canRewardGrownUp(1));
    p.rewardGrownUp(0);
    EXPECT_FALSE(p.canRewardGrownUp(0));

    setUpPlayer(p, {{"level", 7}});
    p.refreshGrownGift();
    EXPECT_EQ(p.rewardGrownGift(), (std::array<int, 3>{1, 0, 0}));
    EXPECT_NE(storedPlayer().find("\"rewardGrownGift\":[1,0,0]"), std::string::npos);

    // A gift required at level 0 opens on the first run.
    gifts[0].level = 0;
    // Starting over drops the collected 1: at level 0 the first gift opens again, and the other
    // two still need level 5.
    p.initFirstTime();
    EXPECT_EQ(p.rewardGrownGift(), (std::array<int, 3>{0, -1, -1}));
}

TEST(VideoGiftDataTest, EachCollectedVideoOpensTheNext) {
    VideoGiftData v;
    v.initFirstTime();
    EXPECT_EQ(v.status(), (std::array<int, 7>{0, -1, -1, -1, -1, -1, -1}));
    EXPECT_TRUE(v.canReward(0));
    EXPECT_FALSE(v.canReward(1));
    v.reward(0);
    EXPECT_EQ(v.status(), (std::array<int, 7>{1, 0, -1, -1, -1, -1, -1}));
    EXPECT_TRUE(v.haveAReward());

    v.loadFromJson(R"({"status":[1,1,1,1,1,1,0]})");
    // The last video has no successor. Collecting it, and the out-of-range calls that follow, must
    // leave the array at seven collected entries.
    v.reward(6);
    EXPECT_EQ(v.status(), (std::array<int, 7>{1, 1, 1, 1, 1, 1, 1}));
    EXPECT_FALSE(v.haveAReward());
    v.unlockNext(6);
    v.reward(7);
    v.reward(-1);
    EXPECT_FALSE(v.canReward(7));
    EXPECT_EQ(v.status(), (std::array<int, 7>{1, 1, 1, 1, 1, 1, 1}));

    v.loadFromJson(R"({"status":[1,-1,-1,-1,-1,-1,-1]})");
    // Called without a reward, unlockNext() must open entry 1 and save by itself.
    v.unlockNext(0);
    EXPECT_EQ(v.status()[1], 0);
    EXPECT_NE(PlayerPrefs::getString("VideoGiftData").find("\"status\":[1,0,"), std::string::npos);
}

} // namespace
