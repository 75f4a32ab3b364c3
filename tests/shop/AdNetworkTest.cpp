#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "model/ads/AdNetworkController.h"
#include "platform/core/GameObject.h"
#include "platform/core/Handle.h"
#include "platform/services/AdNetworkServices.h"
#include "platform/services/SimulatedAdNetwork.h"
#include "support/TestEngine.h"

namespace {

using Kind = SimulatedAdNetwork::Kind;
using Outcome = SimulatedAdNetwork::Outcome;

class AdNetworkTest : public ::testing::Test {
  protected:
    TestEngine t;
    SimulatedAdNetwork* network = nullptr;
    AdNetworkController* controller = nullptr;

    void SetUp() override {
        AdNetworkServices::resetStatics();
        network = AdNetworkServices::simulated();
        ASSERT_NE(network, nullptr);
    }
    // The controller starts in its first frame; the network answers its loads in the next.
    void start() {
        controller = &AdNetworkController::build();
        t.advance(0.05f);
    }
    int logged(const std::string& line) const {
        const auto& lines = t.logLines();
        return static_cast<int>(std::count(lines.begin(), lines.end(), line));
    }
};

TEST_F(AdNetworkTest, LoadsOneOfEachAtStartForTheAccountsPlacements) {
    start();
    EXPECT_TRUE(controller->isLoadedInterstitial());
    EXPECT_TRUE(controller->isLoadedRewardVideo());
    EXPECT_EQ(network->created(Kind::Interstitial), 1);
    EXPECT_EQ(network->created(Kind::RewardedVideo), 1);
    const AdNetworkController::Parts settings;
    EXPECT_EQ(network->lastPlacement(Kind::Interstitial), settings.interstitialPlacementId);
    EXPECT_EQ(network->lastPlacement(Kind::RewardedVideo), settings.rewardedVideoPlacementId);
    EXPECT_EQ(network->lastReward().userId, settings.userId);
    EXPECT_EQ(network->lastReward().currency, settings.currency);
    EXPECT_EQ(network->lastOwner(Kind::RewardedVideo), "AdNetworkController");
    EXPECT_EQ(logged("Interstitial ad loaded."), 1);
    EXPECT_EQ(logged("RewardedVideo ad loaded."), 1);
}

TEST_F(AdNetworkTest, AFailedLoadStaysUnloadedAndAShowThenDoesNothingAndKeepsNoAction) {
    network->setFill(Kind::Interstitial, false);
    network->setFill(Kind::RewardedVideo, false);
    start();
    network->setFill(Kind::Interstitial, true);
    network->setFill(Kind::RewardedVideo, true);
    t.advance(10.0f);
    EXPECT_FALSE(controller->isLoadedInterstitial());
    EXPECT_FALSE(controller->isLoadedRewardVideo());
    EXPECT_EQ(network->loads(Kind::Interstitial), 1);
    EXPECT_EQ(network->loads(Kind::RewardedVideo), 1);
    EXPECT_EQ(logged("Interstitial ad failed to load with error: No fill"), 1);
    EXPECT_EQ(logged("RewardedVideo ad failed to load with error: No fill"), 1);

    int rewarded = 0;
    controller->ShowRewardedVideo([&] { ++rewarded; });
    controller->ShowInterstitial();
    EXPECT_FALSE(controller->hasCallBackReward());
    EXPECT_EQ(network->shows(Kind::RewardedVideo), 0);
    EXPECT_EQ(network->shows(Kind::Interstitial), 0);
    EXPECT_FALSE(network->isShowing());
}

TEST_F(AdNetworkTest, TheRewardActionRunsOnEveryCloseWhetherOrNotValidated) {
    start();
    const struct {
        Outcome outcome;
        const char* serverLine;
        int actions;
        bool reloaded;
    } cases[] = {
        {Outcome::Watched, "Rewarded video ad validated by server", 1, true},
        {Outcome::NotValidated, "Rewarded video ad not validated, or no response from server", 1, true},
        {Outcome::ClosedEarly, "Rewarded video ad not validated, or no response from server", 1, true},
        // The ad screen went without a close: no action, and nothing asks for the next one.
        {Outcome::ActivityDestroyed, "Game should resume. User should not get a reward.", 0, false},
    };
    int created = network->created(Kind::RewardedVideo);
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.outcome));
        ASSERT_TRUE(controller->isLoadedRewardVideo());
        const int line = logged(c.serverLine);
        int actions = 0;
        network->queueOutcome(Kind::RewardedVideo, c.outcome);
        controller->ShowRewardedVideo([&] { ++actions; });
        EXPECT_FALSE(controller->isLoadedRewardVideo());
        EXPECT_TRUE(network->isShowing());
        t.advance(4.8f);
        EXPECT_EQ(actions, 0);
        // Ended by hand so the frame of its close is known: the reload answers in the next one.
        if (c.outcome == Outcome::ClosedEarly)
            network->closeEarly();
        else
            network->finishNow();
        EXPECT_EQ(actions, c.actions);
        EXPECT_EQ(logged(c.serverLine), line + 1);
        EXPECT_EQ(controller->didCloseRewardVideo(), c.reloaded);
        t.advance(0.05f);
        EXPECT_EQ(controller->isLoadedRewardVideo(), c.reloaded);
        if (c.reloaded) {
            // The closed one is disposed and a new one made for the same placement.
            EXPECT_EQ(network->created(Kind::RewardedVideo), ++created);
            EXPECT_EQ(network->alive(Kind::RewardedVideo), 1);
            EXPECT_FALSE(controller->didCloseRewardVideo());
        }
    }
    EXPECT_EQ(logged("Rewarded video ad did close."), 3);
}

TEST_F(AdNetworkTest, TheInterstitialIsLoadedAgainAfterEveryClose) {
    start();
    for (int round = 1; round <= 2; ++round) {
        controller->ShowInterstitial();
        EXPECT_FALSE(controller->isLoadedInterstitial());
        controller->ShowInterstitial(); // nothing loaded: nothing more happens
        EXPECT_EQ(network->shows(Kind::Interstitial), round);
        t.advance(2.9f);
        EXPECT_TRUE(network->isShowing());
        network->finishNow();
        EXPECT_TRUE(controller->didCloseInterstitial());
        t.advance(0.05f);
        EXPECT_TRUE(controller->isLoadedInterstitial());
        EXPECT_FALSE(controller->didCloseInterstitial());
    }
    EXPECT_EQ(logged("Interstitial ad logged impression."), 2);
    EXPECT_EQ(logged("Interstitial ad did close."), 2);
    EXPECT_EQ(network->disposed(Kind::Interstitial), 2);
    EXPECT_EQ(network->alive(Kind::Interstitial), 1);
}

TEST_F(AdNetworkTest, BothAdsAreDisposedWhenTheControllerGoes) {
    start();
    Handle<GameObject> obj(&controller->gameObject());
    GameObject::destroy(controller->gameObject());
    t.advance(0.05f);
    EXPECT_FALSE(obj);
    EXPECT_EQ(network->alive(Kind::Interstitial), 0);
    EXPECT_EQ(network->alive(Kind::RewardedVideo), 0);
}

} // namespace
