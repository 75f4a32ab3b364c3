/*
 * Plays the ad layer against a simulated provider and a clock the tests step by hand, so whole
 * videos and waiting periods pass without real time. A test asks the manager for an ad, moves the
 * clock or ends the ad on the provider, then compares the counters and flags of both sides. The
 * routing tests add the controller and its companion on top of the same manager. Expected
 * interstitial request counts include the one load made about 2 s after the start.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "model/ads/AdsController.h"
#include "model/ads/AdsManager.h"
#include "model/ads/MyAdsManager.h"
#include "model/data/PrefsX.h"
#include "model/holder/DataHolder.h"
#include "model/progression/PlayerData.h"
#include "platform/core/GameObject.h"
#include "platform/core/Handle.h"
#include "platform/core/SceneManager.h"
#include "platform/services/AdServices.h"
#include "platform/services/ApplicationPause.h"
#include "platform/services/Reachability.h"
#include "platform/services/SimulatedAdProvider.h"
#include "support/TestEngine.h"

namespace {

using Outcome = SimulatedAdProvider::Outcome;

// Gives the tests a started manager with one interstitial loaded. The manager and the provider are
// looked up, not owned; the two counters record which reward slot ran.
class AdsTest : public ::testing::Test {
  protected:
    TestEngine t;
    MyAdsManager* ads = nullptr;
    SimulatedAdProvider* service = nullptr;
    int completed = 0;
    int dismissed = 0;

    void SetUp() override {
        MyAdsManager::resetStatics();
        Reachability::setReachable(true);
        service = AdServices::simulated();
        ASSERT_NE(service, nullptr);
        ads = MyAdsManager::current();
        ASSERT_NE(ads, nullptr);
        // Started on its first frame, the first interstitial asked for 2 s later.
        t.advance(2.1f);
        ASSERT_TRUE(ads->isInited());
    }
    // Changes the remote switches as the remote configuration would.
    void switches(const std::function<void(MyAdsManager::Parts&)>& change) {
        // Starts from the current set because wire() takes a whole one: the fields that change()
        // leaves alone keep their values.
        MyAdsManager::Parts parts = ads->parts();
        change(parts);
        ads->wire(parts);
    }
    void listen() {
        ads->setOnRewardComplete([this] { ++completed; });
        ads->setOnDismissReward([this] { ++dismissed; });
    }
};

TEST_F(AdsTest, StartsOnceWithTheShippedKeyAndPreloadsAnInterstitial) {
    EXPECT_EQ(service->appKey(), "5fa2e94c6");
    EXPECT_TRUE(ads->HaveReward());
    EXPECT_TRUE(ads->isInterLoaded());
    EXPECT_EQ(service->interLoadRequests(), 1);
    // A second OnInit() must not start the service again: the request count stays at 1 even after
    // the 2 s in which a first load would follow.
    ads->OnInit();
    t.advance(3.0f);
    EXPECT_EQ(service->interLoadRequests(), 1);
    EXPECT_EQ(MyAdsManager::current(), ads);
}

TEST_F(AdsTest, EveryRewardedShowEndsInExactlyOneSlot) {
    struct Case {
        Outcome outcome;
        int completed;
        int dismissed;
        bool availableAfter;
    };
    const std::vector<Case> cases = {
        {Outcome::Complete, 1, 0, true},
        {Outcome::Dismiss, 0, 1, true},
        {Outcome::Fail, 0, 1, true},
        {Outcome::Throttle, 0, 1, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.outcome));
        // A throttled round leaves no video available, so availability is restored first and the
        // rows can stand in any order.
        service->setRewardedAvailable(true);
        completed = dismissed = 0;
        listen();
        service->queueRewardOutcome(c.outcome);
        ads->ShowReward();
        // The simulated video lasts 5 s. After 3.5 s there is 1.5 s left, which the overlay rounds
        // up to 2; the later 2 s step brings the total to 5.5 s, past the end.
        t.advance(3.5f);
        if (c.outcome == Outcome::Complete || c.outcome == Outcome::Dismiss) {
            // Still playing: nothing yet.
            EXPECT_EQ(service->overlayText(), "Test ad \xE2\x80\x94 2 s");
            EXPECT_EQ(completed + dismissed, 0);
        }
        t.advance(2.0f);
        EXPECT_EQ(completed, c.completed);
        EXPECT_EQ(dismissed, c.dismissed);
        EXPECT_EQ(ads->HaveReward(), c.availableAfter);
        EXPECT_FALSE(ads->isWatched());
    }
}

TEST_F(AdsTest, TheLastRegisteredCallbackWins) {
    int first = 0;
    ads->setOnRewardComplete([&] { ++first; });
    listen();
    ads->ShowReward();
    service->finishNow();
    EXPECT_EQ(first, 0);
    EXPECT_EQ(completed, 1);
}

TEST_F(AdsTest, NoVideoWithoutNetworkOrWithTheSwitchOff) {
    Reachability::setReachable(false);
    EXPECT_FALSE(ads->HaveReward());
    Reachability::setReachable(true);
    // The network is back before the switch goes off, so the second refusal can come from the
    // switch alone.
    switches([](MyAdsManager::Parts& p) { p.enableReward = false; });
    EXPECT_FALSE(ads->HaveReward());
    ads->ShowReward();
    EXPECT_EQ(service->rewardShows(), 0);
}

TEST_F(AdsTest, InterstitialsArePacedByTheRemoteInterval) {
    // The period is in milliseconds, so 60000 is 60 s: the request after 30 s is refused, the one
    // after 30 + 31 = 61 s goes through.
    switches([](MyAdsManager::Parts& p) { p.interPeriod = 60000; });
    ads->ShowInter();
    EXPECT_EQ(service->interShows(), 1);
    t.advance(30.0f);
    EXPECT_TRUE(ads->isInterLoaded()); // the next one was preloaded when the first closed
    EXPECT_FALSE(ads->InterCanShow());
    ads->ShowInter();
    EXPECT_EQ(service->interShows(), 1);
    t.advance(31.0f);
    EXPECT_TRUE(ads->InterCanShow());
    ads->ShowInter();
    EXPECT_EQ(service->interShows(), 2);
}

TEST_F(AdsTest, AStoredLastShowAtAnEndOfTheRangeDoesNotWrap) {
    switches([](MyAdsManager::Parts& p) { p.interPeriod = 60000; });
    // The earliest moment a stored long can hold: so long ago that the next interstitial is due.
    PrefsX::SetLong(MyAdsManager::interPeriodKey, std::numeric_limits<int64_t>::min());
    // The clock minus this minimum does not fit in 64 bits; a plain subtraction could wrap to a
    // negative wait and hold interstitials back.
    EXPECT_TRUE(ads->InterCanShow());
    // The latest: a clock set back before it waits, as for any moment ahead of the clock.
    PrefsX::SetLong(MyAdsManager::interPeriodKey, std::numeric_limits<int64_t>::max());
    // Here a sum would overflow: the maximum plus 60000 could wrap to a negative due time and let
    // the ad through.
    EXPECT_FALSE(ads->InterCanShow());
}

TEST_F(AdsTest, AFailedInterstitialLoadIsNotRetriedOnItsOwn) {
    ads->dropInterstitial();
    service->setInterFill(false);
    ads->LoadInter();
    EXPECT_FALSE(ads->interLoading());
    t.advance(10.0f);
    // Two requests: the one at the start and the explicit one above. Ten seconds add none, and
    // with the switch off LoadInter() sends none either.
    EXPECT_EQ(service->interLoadRequests(), 2);
    switches([](MyAdsManager::Parts& p) { p.enableInter = false; });
    ads->LoadInter();
    EXPECT_EQ(service->interLoadRequests(), 2);
}

TEST_F(AdsTest, BannerOnlyWhenSwitchedOn) {
    EXPECT_FALSE(service->bannerLoaded());
    // Requests made while the switch is off are dropped, not remembered: once it is on, the banner
    // is loaded and shown by new calls.
    ads->LoadBanner();
    ads->ShowBanner();
    t.advance(5.0f);
    EXPECT_EQ(service->bannerLoads(), 0);
    EXPECT_FALSE(service->bannerShown());
    switches([](MyAdsManager::Parts& p) { p.enableBanner = true; });
    ads->LoadBanner();
    EXPECT_TRUE(service->bannerLoaded());
    EXPECT_FALSE(service->bannerShown());
    ads->ShowBanner();
    EXPECT_TRUE(service->bannerShown());
    ads->HideBanner();
    EXPECT_FALSE(service->bannerShown());
}

TEST_F(AdsTest, AVideoClosedEarlyPaysNothingAndRunsTheDismissAction) {
    listen();
    ads->ShowReward();
    t.advance(2.0f);
    service->closeEarly();
    EXPECT_EQ(completed, 0);
    EXPECT_EQ(dismissed, 1);
    EXPECT_FALSE(service->isShowing());
    // Runs to 2 + 5 = 7 s, past the regular end of the 5 s video, to catch a late payment or a
    // second dismissal.
    t.advance(5.0f);
    EXPECT_EQ(completed, 0);
    EXPECT_EQ(dismissed, 1);
}

TEST_F(AdsTest, PauseAndResumeReachTheServiceAndHoldTheAdThatPlays) {
    listen();
    ads->ShowReward();
    // The pause comes right after the start, so the whole 5 s is still to play: 10 s paused must
    // not count, and 5.1 s after the resume complete it.
    ApplicationPause::report(true);
    EXPECT_TRUE(service->paused());
    t.advance(10.0f);
    EXPECT_TRUE(service->isShowing());
    EXPECT_EQ(completed, 0);
    ApplicationPause::report(false);
    EXPECT_FALSE(service->paused());
    t.advance(5.1f);
    EXPECT_EQ(completed, 1);
}

TEST_F(AdsTest, RemoteSwitchesFetchedAfterTheStartTakeEffectAtOnce) {
    MyAdsManager::RemoteSwitches fetched;
    fetched.enableBanner = true;
    fetched.interPeriod = 60000;
    fetched.enableReward = false;
    ads->applyRemoteSwitches(fetched);
    EXPECT_EQ(ads->parts().interPeriod, 60000);
    EXPECT_EQ(ads->remoteSwitches().interPeriod, 60000);
    EXPECT_FALSE(ads->HaveReward());
    // A banner switched on after the first loads is loaded then, hidden until asked for.
    EXPECT_TRUE(service->bannerLoaded());
    EXPECT_FALSE(service->bannerShown());
    ads->ShowBanner();
    EXPECT_TRUE(service->bannerShown());
    fetched.enableBanner = false;
    fetched.enableInter = false;
    // Switching off also undoes what is already there: the visible banner is hidden and unloaded,
    // and the interstitial still loaded can no longer be shown.
    ads->applyRemoteSwitches(fetched);
    EXPECT_FALSE(service->bannerShown());
    EXPECT_FALSE(service->bannerLoaded());
    ads->ShowInter();
    EXPECT_EQ(service->interShows(), 0);
    // Switched on again: an interstitial is asked for at once (the earlier one was still loaded).
    ads->dropInterstitial();
    fetched.enableInter = true;
    ads->applyRemoteSwitches(fetched);
    EXPECT_EQ(service->interLoadRequests(), 2);
}

// The service starts only once the remote-configuration client says it is ready.
TEST(AdsStartTest, WaitsForTheRemoteConfigurationToBeReady) {
    TestEngine t;
    MyAdsManager::resetStatics();
    bool ready = false;
    // The gate is static and refers to a local variable, so it has to be cleared before this test
    // returns.
    MyAdsManager::setRemoteReady([&ready] { return ready; });
    MyAdsManager* ads = MyAdsManager::current();
    MyAdsManager::RemoteSwitches fetched;
    fetched.enableBanner = true;
    ads->applyRemoteSwitches(fetched);
    t.advance(5.0f);
    EXPECT_FALSE(ads->isInited());
    EXPECT_FALSE(AdServices::simulated()->inited());
    ready = true;
    // Nothing announces the change of ready; the manager asks the gate again as the clock runs, so
    // one short step is enough.
    t.advance(0.05f);
    EXPECT_TRUE(ads->isInited());
    // Switches fetched before the start are read by the first loads, 2 s later.
    EXPECT_FALSE(AdServices::simulated()->bannerLoaded());
    t.advance(2.0f);
    EXPECT_TRUE(AdServices::simulated()->bannerLoaded());
    EXPECT_TRUE(ads->isInterLoaded());
    // With no gate set, the configuration counts as ready.
    MyAdsManager::setRemoteReady(nullptr);
    EXPECT_TRUE(MyAdsManager::remoteReady());
}

// Builds the controller and its companion on a manager that the base SetUp() has already started,
// so that call must come first.
class AdsRoutingTest : public AdsTest {
  protected:
    AdsController* controller = nullptr;
    void SetUp() override {
        AdsTest::SetUp();
        controller = &AdsController::build();
        AdsManager::build();
        t.advance(0.1f); // the companion registers when it starts
    }
};

TEST_F(AdsRoutingTest, RewardVideoReachesTheCallersActionOrItsFailAction) {
    int rewarded = 0, failed = 0;
    ads->setTypeAds(TypeAds::Adnum1);
    controller->showRewardVideo([&] { ++rewarded; }, [&] { ++failed; });
    t.advance(5.5f);
    EXPECT_EQ(rewarded, 1);
    EXPECT_EQ(failed, 0);

    Reachability::setReachable(false);
    controller->showRewardVideo([&] { ++rewarded; }, [&] { ++failed; });
    // The fail action runs within the call, before the clock moves; the 6 s that follow check that
    // no reward arrives late.
    EXPECT_EQ(failed, 1);
    t.advance(6.0f);
    EXPECT_EQ(rewarded, 1);
}

TEST_F(AdsRoutingTest, AScreenThatTookTheSlotLaterDoesNotSwallowTheCallersReward) {
    int rewarded = 0, other = 0;
    // A reward button of the menu registered its own action after the companion started.
    ads->setOnRewardComplete([&] { ++other; });
    ads->setTypeAds(TypeAds::Adnum1);
    // The show has to take the single reward slot back for the caller; relying on the registration
    // from the start would run the menu's action and lose the reward.
    controller->showRewardVideo([&] { ++rewarded; });
    service->finishNow();
    EXPECT_EQ(rewarded, 1);
    EXPECT_EQ(other, 0);
}

TEST_F(AdsRoutingTest, OnlyTheCallersTypeRunsItsAction) {
    int rewarded = 0;
    // Registered once, before the loop: three videos of other types complete without running it,
    // and it must still be in place for the matching one.
    AdsManager::current()->setOnDoneRewardVideo([&] { ++rewarded; });
    for (TypeAds type : {TypeAds::Coin, TypeAds::Ruby, TypeAds::Adnum2}) {
        ads->setTypeAds(type);
        AdsManager::current()->showRewardVideo2();
        service->finishNow();
    }
    EXPECT_EQ(rewarded, 0);
    ads->setTypeAds(TypeAds::Adnum1);
    AdsManager::current()->showRewardVideo2();
    service->finishNow();
    EXPECT_EQ(rewarded, 1);
}

TEST_F(AdsRoutingTest, ASecondControllerRemovesItself) {
    GameObject& second = SceneManager::createObject("AdsController2");
    second.addComponent<AdsController>();
    // The object is freed once destroyed: only a handle may look at it afterwards.
    Handle<GameObject> handle(&second);
    t.advance(0.05f);
    EXPECT_FALSE(handle);
    EXPECT_EQ(SceneManager::findByName("AdsController2", true), nullptr);
    EXPECT_EQ(AdsController::current(), controller);
    EXPECT_EQ(&AdsController::build(), controller);
}

TEST_F(AdsRoutingTest, TheInterstitialAdPaysItsBonusOnlyWhenOneIsReady) {
    PlayerData& player = *t.holder().playerData();
    const int ruby = player.ruby();
    controller->showAds();
    // The three rubies arrive within the call, with no clock step, so the bonus does not wait for
    // the ad to close.
    EXPECT_EQ(player.ruby(), ruby + 3);
    EXPECT_TRUE(t.holder().willShow3Ruby());
    EXPECT_EQ(service->interShows(), 1);

    // Lowered by hand so that a wrong raise by the second call would show.
    t.holder().setWillShow3Ruby(false);
    ads->dropInterstitial();
    controller->showAds();
    EXPECT_EQ(player.ruby(), ruby + 3);
    EXPECT_FALSE(t.holder().willShow3Ruby());
}

} // namespace
