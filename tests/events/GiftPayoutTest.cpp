/*
 * Drives the payout of calendar, growth, video and VIP gifts and checks three things around each:
 * the outcome returned, the player's balance or inventory, and the gift's own state. The fixture
 * sets up the state a gift needs, by closing free inventory cells or writing the player's gift
 * lists, and the tests then call the matching collect function with the gift's index. A gift must
 * pay once, and one refused for lack of room must stay collectable. GiftPayout takes no holder in
 * these calls, so it works on the records of the running engine, which the fixture keeps alive.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "model/events/DailyGiftDefine.h"
#include "model/events/GrownGiftDefine.h"
#include "model/events/VideoGiftData.h"
#include "model/events/VideoGiftDefine.h"
#include "model/events/VipGiftDefine.h"
#include "model/gifts/GiftPayout.h"
#include "model/holder/DataHolder.h"
#include "model/items/TypeExtend.h"
#include "model/progression/Inventory.h"
#include "model/progression/PlayerData.h"
#include "model/progression/PlayerDefine.h"
#include "platform/store/PlayerPrefs.h"
#include "support/PlayerSetup.h"
#include "support/TestEngine.h"

namespace {

using Common::ItemTypeUI;

class GiftPayoutTest : public ::testing::Test {
  protected:
    // A new engine for each test, so balances, gift states and cell counts start over.
    TestEngine t;
    PlayerData& player() { return *t.holder().playerData(); }
    Inventory& inventory() { return *t.holder().inventory(); }
    // No free material cell: every open cell holds a stack or a scroll.
    void fillMaterialGrid() {
        // Stacks and scrolls share the material cells, so both are counted. With 3 stacks and 2
        // scrolls, 5 cells are opened and 0 are free.
        inventory().setOpenSlots(TypeExtend::MATERIAL, static_cast<int>(inventory().resourceItems().size() +
                                                                        inventory().scrollItems().size()));
        ASSERT_EQ(inventory().getFreeSlotResource(), 0);
    }
    // The first calendar day whose gift is of this kind, made the day to collect.
    int openDayOf(ItemTypeUI type) {
        // Searching by kind keeps the tests independent of the order of the shipped calendar.
        const auto& items = t.holder().dailyGiftDefine()->items;
        for (int i = 0; i < static_cast<int>(items.size()); ++i) {
            if (items[i].type != type) continue;
            nlohmann::ordered_json days = nlohmann::ordered_json::array();
            // Days before the chosen one are written as collected (1), the day itself as open (0)
            // and later ones as not yet open (-1). For i = 2 the list is 1, 1, 0, -1 and so on,
            // one entry for each of dailyGiftCount days.
            for (int d = 0; d < PlayerData::dailyGiftCount; ++d)
                days.push_back(d < i ? 1 : d == i ? 0 : -1);
            setUpPlayer(player(), {{"dailyGift", days}});
            return i;
        }
        // ADD_FAILURE marks the test as failed but does not stop it, so an index still has to be
        // returned.
        ADD_FAILURE() << "no calendar day of that kind";
        return 0;
    }
    // Sums the units held as attributes and as resources, so the caller need not know under which
    // of the two a code is kept.
    int units(const std::string& code) {
        return inventory().getAllAttrByCode(code) + inventory().getAllResByCode(code);
    }
};

TEST_F(GiftPayoutTest, ACalendarDayPaysOnceAndRemembersTheDay) {
    ASSERT_EQ(player().getCanRewardDaily(), 0); // the first start opened day 1
    const Common::Item& gift = t.holder().dailyGiftDefine()->items[0];
    ASSERT_EQ(gift.type, ItemTypeUI::GOLD);
    const int gold = player().gold();
    // The argument is an index from 0, so 0 is day 1.
    EXPECT_EQ(GiftPayout::collectDaily(0), GiftOutcome::Paid);
    EXPECT_EQ(player().gold(), gold + gift.number);
    EXPECT_EQ(player().dailyGift()[0], PlayerData::giftCollected);
    EXPECT_EQ(player().getCanRewardDaily(), -1);
    EXPECT_EQ(PlayerPrefs::getString("DAILYGIFT"), "03/10/2026");
    // A second tap, and a day not yet open.
    EXPECT_EQ(GiftPayout::collectDaily(0), GiftOutcome::NotCollectable);
    // Day 2 stays closed even though day 1 has been collected: collecting does not open the next
    // day here, unlike the video gifts.
    EXPECT_EQ(GiftPayout::collectDaily(1), GiftOutcome::NotCollectable);
    EXPECT_EQ(GiftPayout::collectDaily(28), GiftOutcome::NotCollectable);
    EXPECT_EQ(player().gold(), gold + gift.number);
}

// With no free material cell: materials and scrolls are refused and stay collectable, keys are paid.
TEST_F(GiftPayoutTest, AFullMaterialGridRefusesWhatNeedsACellAndPaysKeys) {
    // One row per gift: open prepares the state and hands its id to collect and stillOpen, so one
    // loop can serve kinds of gift that are stored in different places.
    struct Case {
        const char* name;
        std::function<int()> open; // opens the gift, returns its id
        std::function<GiftOutcome(int)> collect;
        std::function<bool(int)> stillOpen;
        GiftOutcome outcome;
    };
    const Case cases[] = {
        {"calendar material", [&] { return openDayOf(ItemTypeUI::RES); }, GiftPayout::collectDaily,
         [&](int id) { return player().dailyGift()[id] == 0; }, GiftOutcome::NoMaterialRoom},
        {"calendar random scroll", [&] { return openDayOf(ItemTypeUI::SCROLL_RANDOM); },
         GiftPayout::collectDaily, [&](int id) { return player().dailyGift()[id] == 0; },
         GiftOutcome::NoMaterialRoom},
        {"calendar key", [&] { return openDayOf(ItemTypeUI::KEY); }, GiftPayout::collectDaily,
         [&](int id) { return player().dailyGift()[id] == 0; }, GiftOutcome::Paid},
        {"growth scroll",
         [&] {
             // The first two growth gifts are written as collected and the third as open, hence
             // the id 2.
             setUpPlayer(player(), {{"rewardGrownGift", {1, 1, 0}}});
             return 2;
         },
         GiftPayout::collectGrowth, [&](int id) { return player().canRewardGrownUp(id); },
         GiftOutcome::NoMaterialRoom},
    };
    // Filled once for all rows. That holds because the refused gifts add nothing and the keys that
    // are paid take no material cell, so the last row still meets a full grid.
    fillMaterialGrid();
    for (const Case& c : cases) {
        // The gift is opened before the counts are taken, so the counts show only what collect
        // changes.
        const int id = c.open();
        const int scrolls = static_cast<int>(inventory().scrollItems().size());
        const int keys = units("KEY");
        EXPECT_EQ(c.collect(id), c.outcome) << c.name;
        // Open after the call exactly when it was not paid: a refusal must not use the gift up,
        // and a payment must not leave it waiting.
        EXPECT_EQ(c.stillOpen(id), c.outcome != GiftOutcome::Paid) << c.name;
        EXPECT_EQ(static_cast<int>(inventory().scrollItems().size()), scrolls) << c.name;
        if (c.outcome == GiftOutcome::Paid) {
            EXPECT_GT(units("KEY"), keys) << c.name;
        }
    }
    // The two refusals lead to different notices, one for the material grid and one for the
    // equipment grid.
    EXPECT_EQ(noticeFor(GiftOutcome::NoMaterialRoom), OutOfSlotItem::TypeOut::DAILY_RES);
    EXPECT_EQ(noticeFor(GiftOutcome::NoItemRoom), OutOfSlotItem::TypeOut::DAILY_MAIN);
}

TEST_F(GiftPayoutTest, EquipmentNeedsAFreeEquipmentCell) {
    // As many open cells as pieces owned, which leaves none free for the armour.
    inventory().setOpenSlots(TypeExtend::MAIN, static_cast<int>(inventory().mainItems().size()));
    const Common::Item armour{"ARMOR-TITAN-WHITE", ItemTypeUI::MAINITEM, 1};
    const Common::Item keys{"SILVER-KEY", ItemTypeUI::KEY, 500};
    // One item without a place refuses the whole list, although the keys alone would fit, as the
    // next check shows. Paid from room means only that there is room.
    EXPECT_EQ(GiftPayout::room({keys, armour}, inventory()), GiftOutcome::NoItemRoom);
    EXPECT_EQ(GiftPayout::room({keys}, inventory()), GiftOutcome::Paid);
    // 250 units of a material take three stacks when nothing is there to stack on.
    inventory().setOpenSlots(
        TypeExtend::MATERIAL,
        static_cast<int>(inventory().resourceItems().size() + inventory().scrollItems().size()) + 2);
    // Two cells are free here. 250 units need a third and are refused, while 200 fit into the two.
    EXPECT_EQ(GiftPayout::room({{"VAI-THO", ItemTypeUI::RES, 250}}, inventory()),
              GiftOutcome::NoMaterialRoom);
    EXPECT_EQ(GiftPayout::room({{"VAI-THO", ItemTypeUI::RES, 200}}, inventory()), GiftOutcome::Paid);
}

TEST_F(GiftPayoutTest, EachVideoGiftOpensTheNextAndPaysOnce) {
    VideoGiftData& videos = *t.holder().videoGiftData();
    const auto& gifts = t.holder().videoGiftDefine()->gifts;
    // Checked first because the loop below runs to giftCount and expects a gift behind each index.
    ASSERT_EQ(gifts.size(), static_cast<size_t>(VideoGiftData::giftCount));
    EXPECT_EQ(GiftPayout::collectVideo(1), GiftOutcome::NotCollectable); // locked
    const int gold = player().gold();
    EXPECT_EQ(GiftPayout::collectVideo(0), GiftOutcome::Paid);
    EXPECT_EQ(player().gold(), gold + gifts[0].number);
    EXPECT_TRUE(videos.canReward(1));
    // The same reward arriving again.
    EXPECT_EQ(GiftPayout::collectVideo(0), GiftOutcome::NotCollectable);
    EXPECT_EQ(player().gold(), gold + gifts[0].number);
    // Starts at 1 because gift 0 is already collected, and goes upwards because each gift is
    // opened by the one before it. In another order the calls would return NotCollectable.
    for (int i = 1; i < VideoGiftData::giftCount; ++i)
        EXPECT_EQ(GiftPayout::collectVideo(i), GiftOutcome::Paid) << i;
    // The last one opens nothing further: every gift is collected and none waits.
    for (int s : videos.status())
        EXPECT_EQ(s, 1);
    EXPECT_FALSE(videos.haveAReward());
}

TEST_F(GiftPayoutTest, GrowthAndVipGiftsPayWhenOpenAndOnce) {
    const auto& growth = t.holder().grownGiftDefine()->growGifts;
    EXPECT_EQ(GiftPayout::collectGrowth(0), GiftOutcome::NotCollectable);
    // Exactly the level the first growth gift asks for, which shows that reaching it is enough.
    setUpPlayer(player(), {{"level", growth[0].level}});
    // The open gifts are worked out again from the new level before they are checked.
    player().refreshGrownGift();
    ASSERT_TRUE(player().canRewardGrownUp(0));
    EXPECT_FALSE(player().canRewardGrownUp(1));
    const int ruby = player().ruby();
    EXPECT_EQ(GiftPayout::collectGrowth(0), GiftOutcome::Paid);
    EXPECT_EQ(player().ruby(), ruby + growth[0].item.number);
    EXPECT_EQ(GiftPayout::collectGrowth(0), GiftOutcome::NotCollectable);
    EXPECT_EQ(player().ruby(), ruby + growth[0].item.number);

    const auto& tier = t.holder().vipGiftDefine()->stackGifts[0];
    EXPECT_EQ(GiftPayout::collectVip(0), GiftOutcome::NotCollectable);
    // Spends exactly the points of the first tier, so the boundary itself must open the gift.
    player().addTotalIapPurchased(t.holder().playerDefine()->iapGiftPoint[0]);
    ASSERT_TRUE(player().haveRewardIAPStack());
    int gold = player().gold();
    int wantGold = 0;
    // A tier may hold several items, so the gold entries are added up: two of 100 and 50 would
    // give 150. Items of other kinds are left out of the sum.
    for (const Common::Item& i : tier.items)
        if (i.type == ItemTypeUI::GOLD) wantGold += i.number;
    EXPECT_EQ(GiftPayout::collectVip(0), GiftOutcome::Paid);
    EXPECT_EQ(player().gold(), gold + wantGold);
    EXPECT_EQ(player().rewardIapStackGift()[0], PlayerData::giftCollected);
    EXPECT_EQ(GiftPayout::collectVip(0), GiftOutcome::NotCollectable);
    EXPECT_EQ(player().gold(), gold + wantGold);
}

} // namespace
