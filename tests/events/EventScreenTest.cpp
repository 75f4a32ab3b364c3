/*
 * Drives the event screen through its buttons and checks what the player sees and receives on the
 * daily, video, VIP, growth and stack pages. The tests prepare the player record, open the screen
 * on a tab, press buttons by their object path and compare labels, badges and balances. Balances
 * are read before a claim and compared afterwards, so starting amounts do not matter. Where the
 * record is changed directly, this happens before the screen is opened, because the page is drawn
 * from it.
 */
#include <gtest/gtest.h>

#include <string>

#include "model/ads/AdsController.h"
#include "model/ads/AdsManager.h"
#include "model/ads/MyAdsManager.h"
#include "model/events/VideoGiftData.h"
#include "model/items/TypeExtend.h"
#include "platform/services/Reachability.h"
#include "support/PlayerSetup.h"
#include "ui/MenuFixture.h"
#include "ui/events/VideoGift.h"
#include "ui/events/VipGiftManager.h"
#include "ui/inventory/OutOfSlotItemPopup.h"

namespace {

constexpr const char* daily = "EventPop/Pages/Daily/";
constexpr const char* video = "EventPop/Pages/Video/";

class EventScreenTest : public MenuTest {
  protected:
    // With no tab given, the screen stays on the page it opens with, which is the daily one.
    void openEvents(const std::string& tab = "") {
        open("EventsButton");
        if (!tab.empty()) press("EventPop/" + tab);
    }
    bool usable(const std::string& path) { return find<Button>(path).isUsable(); }
    // Returns an empty string when no popup is showing, so comparing the text also proves that the
    // popup is up.
    std::string notice() { return popup().isShowing() ? popup().parts().txtContent->text() : ""; }
    // Clears the static ad state and sets reachability before the controllers are built, then
    // gives the ads 2.2 seconds to become ready. The assertion leaves only this helper when it
    // fails; the test that called it goes on.
    void adsReady(bool reachable) {
        MyAdsManager::resetStatics();
        Reachability::setReachable(reachable);
        ASSERT_NE(MyAdsManager::current(), nullptr);
        AdsController::build();
        AdsManager::build();
        t.advance(2.2f);
    }
};

TEST_F(EventScreenTest, CollectingTheDayClearsItsBadgesAndGreysTheDay) {
    // The badge must be lit at the start, or its absence after the claim would prove nothing.
    ASSERT_TRUE(shown("MenuCanvas/EventsButton/Badge/RedNote"));
    openEvents();
    EXPECT_TRUE(shown("EventPop/Pages/Daily"));
    EXPECT_TRUE(shown("EventPop/DailyGiftTab/Badge/RedNote"));
    EXPECT_EQ(text(std::string(daily) + "Detail/DayTitle"), "Day 1");
    EXPECT_EQ(text(std::string(daily) + "Detail/Count"), "x500");
    ASSERT_TRUE(usable(std::string(daily) + "Detail/Collect"));
    const int gold = player().gold();
    press(std::string(daily) + "Detail/Collect");
    EXPECT_EQ(player().gold(), gold + 500);
    EXPECT_FALSE(usable(std::string(daily) + "Detail/Collect"));
    EXPECT_TRUE(shown(std::string(daily) + "Days/Day1/Collected"));
    // Both badges must go out while the screen is still open: the tab's own and the one on the
    // menu button behind it.
    EXPECT_FALSE(shown("EventPop/DailyGiftTab/Badge/RedNote"));
    EXPECT_FALSE(shown("MenuCanvas/EventsButton/Badge/RedNote"));
    // Another day shows its gift; a locked one cannot be collected.
    press(std::string(daily) + "Days/Day2");
    EXPECT_EQ(text(std::string(daily) + "Detail/Count"), "x20");
    EXPECT_FALSE(usable(std::string(daily) + "Detail/Collect"));
}

TEST_F(EventScreenTest, ARefusedDayShowsTheFullInventoryNoticeAndStaysCollectable) {
    // Day 3 is a material.
    setUpPlayer(player(), {{"dailyGift", {1,  1,  0,  -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1,
                                          -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1}}});
    // Opens exactly as many material slots as resources and scrolls already occupy, since both
    // count towards that bag. No slot is left for the gift.
    inventory().setOpenSlots(TypeExtend::MATERIAL, static_cast<int>(inventory().resourceItems().size() +
                                                                    inventory().scrollItems().size()));
    openEvents();
    EXPECT_EQ(text(std::string(daily) + "Detail/DayTitle"), "Day 3");
    press(std::string(daily) + "Detail/Collect");
    OutOfSlotItemPopup* notice = OutOfSlotItemPopup::current();
    ASSERT_NE(notice, nullptr);
    EXPECT_EQ(notice->outOfSlot().content(),
              "You must free at least 1 material slot in your inventory to get this items. ");
    // Index 2 is day 3. A refused gift must keep its state, so the player can free a slot and try
    // again.
    EXPECT_EQ(player().dailyGift()[2], PlayerData::giftCanCollect);
    EXPECT_TRUE(usable(std::string(daily) + "Detail/Collect"));
    EXPECT_TRUE(shown("EventPop/DailyGiftTab/Badge/RedNote"));
}

TEST_F(EventScreenTest, AWatchedVideoPaysItsGiftOnceAndOpensTheNext) {
    // The ads must be ready before the page is used, or the first video could not be watched.
    adsReady(true);
    openEvents("VideoGiftTab");
    EXPECT_TRUE(usable(std::string(video) + "Video1/Watch"));
    // Videos open one after another, so the second stays locked until the first has paid.
    EXPECT_FALSE(usable(std::string(video) + "Video2/Watch"));
    const int gold = player().gold();
    press(std::string(video) + "Video1/Watch");
    // The gift arrives only after the video has run, so time has to pass between the press and the
    // balance check.
    t.advance(6.0f);
    EXPECT_EQ(player().gold(), gold + 100);
    EXPECT_FALSE(shown(std::string(video) + "Video1/Watch"));
    EXPECT_TRUE(shown(std::string(video) + "Video1/Collected"));
    EXPECT_TRUE(usable(std::string(video) + "Video2/Watch"));
    // The same reward handed over a second time pays nothing.
    find<VideoGift>("EventPop/Pages/Video").watchVideoSuccess(0);
    EXPECT_EQ(player().gold(), gold + 100);

    // Dropping the connection makes the press fail with a notice. Index 1 is the second video, and
    // its reward must remain available after the failed attempt.
    Reachability::setReachable(false);
    press(std::string(video) + "Video2/Watch");
    EXPECT_EQ(notice(), "Video not ready. Please wait!");
    EXPECT_TRUE(t.holder().videoGiftData()->canReward(1));
    // The flag is static and would outlive this test, so it is set back.
    Reachability::setReachable(true);
}

TEST_F(EventScreenTest, TheVipPagesOpenOnThePlayersTierAndGoRound) {
    struct Case {
        float purchased;
        int opensOn;
    };
    // Tiers are counted from 0 in code and from 1 in object names: 30 opens on index 2, which is
    // Tier3.
    for (const Case c : {Case{0.0f, 0}, Case{30.0f, 2}}) {
        // Resets the total, then adds the purchase through the player's method, so that the second
        // case starts from 0 and not from the first one's amount.
        setUpPlayer(player(), {{"totalIAPPurchared", 0.0f}});
        player().addTotalIapPurchased(c.purchased);
        openEvents("VipGiftTab");
        auto& manager = find<Event::VipGiftManager>("EventPop/Pages/Vip");
        EXPECT_EQ(manager.current(), c.opensOn) << c.purchased;
        EXPECT_TRUE(shown("EventPop/Pages/Vip/Tiers/Tier" + std::to_string(c.opensOn + 1))) << c.purchased;
        EXPECT_EQ(usable("EventPop/Pages/Vip/Tiers/Tier" + std::to_string(c.opensOn + 1) + "/Collect"),
                  c.purchased > 0)
            << c.purchased;
        // The screen must be closed before the next pass can open it from the menu button.
        press("EventPop/Back");
    }
    // Read after the screen was closed: the labels keep what the last pass, at 30, drew.
    EXPECT_EQ(text("EventPop/Pages/Vip/Purchases/Total"), "30$");
    EXPECT_EQ(text("EventPop/Pages/Vip/Purchases/Bar/Next"), "50$"); // tier 4 is the first still locked
    openEvents("VipGiftTab");
    auto& manager = find<Event::VipGiftManager>("EventPop/Pages/Vip");
    manager.show(0);
    // There are five tiers, so going back from index 0 wraps to 4 and going forward from there
    // returns to 0.
    press("EventPop/Pages/Vip/Prev");
    EXPECT_EQ(manager.current(), 4);
    press("EventPop/Pages/Vip/Next");
    EXPECT_EQ(manager.current(), 0);
    // The detail jumps to the tier that can be collected; with none, to the first locked one.
    manager.setGiftDetail();
    EXPECT_EQ(manager.current(), 2);
    // Collected, the tier's button greys and its badge goes out.
    press("EventPop/Pages/Vip/Tiers/Tier3/Collect");
    EXPECT_FALSE(usable("EventPop/Pages/Vip/Tiers/Tier3/Collect"));
    EXPECT_FALSE(shown("EventPop/VipGiftTab/Badge/RedNote"));
    manager.setGiftDetail();
    // With tier 3 collected nothing is left to collect, and the detail returns to index 0.
    EXPECT_EQ(manager.current(), 0);
}

TEST_F(EventScreenTest, AGrowthGiftOpensAtItsLevel) {
    openEvents("GrownGiftTab");
    EXPECT_EQ(text("EventPop/Pages/Growth/Growth1/Level"), "Level 5");
    EXPECT_FALSE(usable("EventPop/Pages/Growth/Growth1/Collect"));
    press("EventPop/Back");
    // Levels are stored from 0, so a stored 4 is the "Level 5" on the label.
    setUpPlayer(player(), {{"level", 4}});
    // The level was written straight into the record, so the growth gifts are brought up to date
    // here before the page is drawn.
    player().refreshGrownGift();
    openEvents("GrownGiftTab");
    EXPECT_TRUE(shown("EventPop/GrownGiftTab/Badge/RedNote"));
    const int ruby = player().ruby();
    press("EventPop/Pages/Growth/Growth1/Collect");
    EXPECT_EQ(player().ruby(), ruby + 50);
    EXPECT_TRUE(shown("EventPop/Pages/Growth/Growth1/Collected"));
    EXPECT_FALSE(shown("EventPop/GrownGiftTab/Badge/RedNote"));
}

TEST_F(EventScreenTest, TheRowOfTiersCollectsATierAndRedrawsThePanel) {
    // A total of 2 just meets the first threshold of 2$, which shows that the limit is inclusive;
    // the bar then points to the next tier at 10$.
    player().addTotalIapPurchased(2.0f);
    openEvents("StackGiftTab");
    EXPECT_EQ(text("EventPop/Pages/Stack/Stack1/Threshold"), "2$");
    EXPECT_EQ(text("EventPop/Pages/Stack/Purchases/Bar/Next"), "10$");
    EXPECT_FALSE(usable("EventPop/Pages/Stack/Stack2/Collect"));
    const int gold = player().gold();
    press("EventPop/Pages/Stack/Stack1/Collect");
    EXPECT_EQ(player().gold(), gold + 500);
    EXPECT_TRUE(shown("EventPop/Pages/Stack/Stack1/Collected"));
    // The claim is made on the stack page, yet the VIP tab's badge must be out as well.
    EXPECT_FALSE(shown("EventPop/VipGiftTab/Badge/RedNote"));
    // Collecting a gift does not use up the purchase total.
    EXPECT_EQ(text("EventPop/Pages/Stack/Purchases/Total"), "2$");
}

} // namespace
