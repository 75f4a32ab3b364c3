/*
 * Walks through the free rewards of the menu as a player would: it presses buttons by their path,
 * lets the simulated video run on the test clock, and reads the result from the screen texts, the
 * log and the stored save. The setup waits for the ad service to start before it opens the panel,
 * since the offers depend on a loaded video. Further tests follow the overlay itself, with its
 * countdown, its banner strip and an interstitial bound to a button.
 */
#include "ui/MenuFixture.h"

#include <algorithm>
#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "model/ads/MyAdsManager.h"
#include "platform/services/AdServices.h"
#include "platform/services/SimulatedAdProvider.h"
#include "platform/store/MemoryPrefs.h"
#include "platform/ui/UIBuilder.h"
#include "platform/ui/UIRaycaster.h"
#include "ui/ads/AdOverlay.h"
#include "ui/ads/MyButtonShowAds.h"

namespace {

// The free rewards of the main menu, paid by rewarded videos through the simulated service and its overlay.
class FreeRewardsTest : public MenuTest {
  protected:
    SimulatedAdProvider* service = nullptr;

    void SetUp() override {
        service = AdServices::simulated();
        ASSERT_NE(service, nullptr);
        t.advance(2.1f); // the service starts and loads
        ASSERT_TRUE(MyAdsManager::current()->isInited());
        ASSERT_TRUE(press("TopBarCanvas/FreeRewardsButton"));
        ASSERT_TRUE(shown("AdsCanvas/FreeRewards/Panel"));
    }
    void watch(const std::string& offer) {
        // ASSERT_TRUE leaves this helper, not the calling test, so after a failed press the test
        // is marked as failed but goes on.
        ASSERT_TRUE(press("AdsCanvas/FreeRewards/Panel/" + offer + "/Watch"));
    }
    // The balances as stored, not as held in memory.
    nlohmann::json stored() {
        const auto value = t.prefs()->get("PlayerData");
        // Without a save the result is a null value, and get<int>() on one of its fields throws,
        // so the test fails instead of reading 0.
        if (!value) return {};
        return nlohmann::json::parse(value->stringValue);
    }
    bool logged(const std::string& line) {
        const auto& lines = t.logLines();
        return std::any_of(lines.begin(), lines.end(),
                           [&](const std::string& l) { return l.find(line) != std::string::npos; });
    }
};

TEST_F(FreeRewardsTest, EachOfferPaysItsFixedAmountPerVideoAndStoresIt) {
    const struct {
        const char* offer;
        const char* field;
        int amount;
    } cases[] = {{"Gold", "gold", 50}, {"Ruby", "ruby", 5}, {"Skip", "skip", 1}, {"Energy", "energy", 5}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.offer);
        const int before = stored()[c.field].get<int>();
        // Two rounds show that an offer can be watched again. With 20 rubies at the start, round 2
        // expects 20 + 1 * 5 = 25 after 4 s and 30 after 5.1 s, just past the end of the 5 s
        // video.
        for (int round = 1; round <= 2; ++round) {
            watch(c.offer);
            t.advance(4.0f);
            EXPECT_EQ(stored()[c.field].get<int>(), before + (round - 1) * c.amount) << "paid before the end";
            t.advance(1.1f);
            EXPECT_EQ(stored()[c.field].get<int>(), before + round * c.amount);
        }
    }
    EXPECT_EQ(text("TopBarCanvas/Ruby"), std::to_string(stored()["ruby"].get<int>()));
    EXPECT_TRUE(logged("Update Ruby"));
}

TEST_F(FreeRewardsTest, TheOverlayCountsDownAndAVideoClosedEarlyPaysNothing) {
    const int ruby = player().ruby();
    watch("Ruby");
    ASSERT_TRUE(shown("AdOverlayCanvas/Ad"));
    EXPECT_EQ(text("AdOverlayCanvas/Ad/Panel/Countdown"), "Reward in 5 s");
    // Half of the 5 s remain, and the countdown rounds 2.5 up to 3.
    t.advance(2.5f);
    EXPECT_EQ(text("AdOverlayCanvas/Ad/Panel/Countdown"), "Reward in 3 s");
    EXPECT_EQ(text("AdOverlayCanvas/Ad/Panel/Kind"), "REWARDED VIDEO");
    // Nothing under the ad can be pressed meanwhile, only its own close button.
    EXPECT_EQ(UIRaycaster::handlerAt<Button>({640, 600}), nullptr);
    ASSERT_TRUE(press("AdOverlayCanvas/Ad/Panel/Close"));
    EXPECT_FALSE(shown("AdOverlayCanvas/Ad"));
    // Goes past the regular end of the video, so a payment that was merely delayed would show up
    // in the balance or the save.
    t.advance(6.0f);
    EXPECT_EQ(player().ruby(), ruby);
    EXPECT_EQ(stored()["ruby"].get<int>(), ruby);
}

TEST_F(FreeRewardsTest, WithoutAVideoTheNoticeShowsAndItsButtonHidesIt) {
    const int gold = player().gold();
    service->setRewardedAvailable(false);
    EXPECT_FALSE(shown("AdsCanvas/VideoNotReady"));
    watch("Gold");
    EXPECT_TRUE(shown("AdsCanvas/VideoNotReady/Panel"));
    EXPECT_EQ(text("AdsCanvas/VideoNotReady/Panel/Content"), "Video not ready. Please wait!");
    EXPECT_FALSE(service->isShowing());
    ASSERT_TRUE(press("AdsCanvas/VideoNotReady/Panel/Close"));
    t.advance(0.5f);
    EXPECT_FALSE(shown("AdsCanvas/VideoNotReady"));
    EXPECT_EQ(player().gold(), gold);
}

TEST_F(FreeRewardsTest, TheBannerStripFollowsTheService) {
    MyAdsManager& ads = *MyAdsManager::current();
    ads.ShowBanner();
    // The overlay picks up the state of the service on an engine step, so each change needs one
    // before the strip is read.
    t.engine().stepFixed();
    EXPECT_FALSE(shown("AdOverlayCanvas/Banner")); // switched off: never loaded
    MyAdsManager::RemoteSwitches on;
    on.enableBanner = true;
    ads.applyRemoteSwitches(on);
    t.engine().stepFixed();
    EXPECT_FALSE(shown("AdOverlayCanvas/Banner"));
    // The earlier ShowBanner(), made while nothing was loaded, is not remembered; the banner has
    // to be asked for again.
    ads.ShowBanner();
    t.engine().stepFixed();
    EXPECT_TRUE(shown("AdOverlayCanvas/Banner"));
    ads.DestroyAds();
    t.engine().stepFixed();
    EXPECT_FALSE(shown("AdOverlayCanvas/Banner"));
}

TEST_F(FreeRewardsTest, AnInterstitialButtonShowsOneWhenThePacingAllows) {
    MyAdsManager& ads = *MyAdsManager::current();
    MyAdsManager::RemoteSwitches paced;
    paced.interPeriod = 60000;
    ads.applyRemoteSwitches(paced);
    Button& button = UIBuilder::button(find<Button>("TopBarCanvas/FreeRewardsButton").gameObject(), "BtnBack",
                                       RectTransformData::at(0, 0, 10, 10), "");
    // The log line quotes the name of the button, so the name BtnBack given above is part of the
    // check.
    button.gameObject().addComponent<MyButtonShowAds>().wire({.button = &button});
    ASSERT_TRUE(button.click());
    t.engine().stepFixed();
    EXPECT_EQ(service->interShows(), 1);
    EXPECT_TRUE(logged("Show Inter At button BtnBack"));
    EXPECT_TRUE(shown("AdOverlayCanvas/Ad"));
    EXPECT_EQ(text("AdOverlayCanvas/Ad/Panel/Kind"), "ADVERTISEMENT");
    t.advance(3.1f);
    EXPECT_FALSE(shown("AdOverlayCanvas/Ad"));
    // The click itself still succeeds; it is the ad that is held back, as about 3 s of the 60 s
    // have passed.
    ASSERT_TRUE(button.click()); // 3 s later: too soon
    EXPECT_EQ(service->interShows(), 1);
}

} // namespace
