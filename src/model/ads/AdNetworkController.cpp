/*
 * Runs an interstitial and a rewarded video through the same cycle: create, set handlers, load,
 * show, close, retire, load again. The loaded handler raises a flag that the Show method checks
 * and lowers, so one loaded ad is shown once. The close handler moves the finished ad into
 * retired_, which update empties, and puts a new ad in its place. Handlers reach the controller
 * through a Handle and return early when it is gone.
 */
#include "model/ads/AdNetworkController.h"

#include <utility>

#include "platform/core/GameObject.h"
#include "platform/core/Handle.h"
#include "platform/core/Log.h"
#include "platform/core/SceneManager.h"
#include "platform/services/AdNetwork.h"
#include "platform/services/AdNetworkServices.h"

// Defined here because destroying the unique_ptr members needs the full NetworkAd type, which the
// header only declares.
AdNetworkController::AdNetworkController() = default;
AdNetworkController::~AdNetworkController() = default;

void AdNetworkController::start() {
    loadInterstitial();
    loadRewardedVideo();
}

void AdNetworkController::update() {
    retired_.clear();
}

// Ads in retired_ were already disposed by retire, so only the two current ones need it here.
void AdNetworkController::onDestroy() {
    if (interstitialAd_) interstitialAd_->dispose();
    if (rewardedVideoAd_) rewardedVideoAd_->dispose();
    interstitialAd_.reset();
    rewardedVideoAd_.reset();
}

// Moving the pointer out leaves the caller's slot null, so a repeated call for the same slot does
// nothing.
void AdNetworkController::retire(std::unique_ptr<NetworkAd>& ad) {
    if (!ad) return;
    ad->dispose();
    retired_.push_back(std::move(ad));
}

void AdNetworkController::loadInterstitial() {
    interstitialAd_ = AdNetworkServices::network().createInterstitial(parts_.interstitialPlacementId);
    interstitialAd_->registerWith(gameObject());
    // The network's events come while the controller lives: it disposes its ads when it goes.
    Handle<AdNetworkController> self(this);
    NetworkAd::Handlers h;
    h.loaded = [self] {
        if (!self) return;
        Log::info("Interstitial ad loaded.");
        self->didCloseInterstitial_ = false;
        self->isLoadedInterstitial_ = true;
    };
    h.failed = [](const std::string& error) {
        Log::info("Interstitial ad failed to load with error: " + error);
    };
    h.impression = [] { Log::info("Interstitial ad logged impression."); };
    h.clicked = [] { Log::info("Interstitial ad clicked."); };
    h.closed = [self] {
        if (!self) return;
        Log::info("Interstitial ad did close.");
        self->didCloseInterstitial_ = true;
        // The order matters. retire empties the slot but keeps the ad object alive; loading
        // straight away would overwrite the slot and free the closing ad inside its own event.
        self->retire(self->interstitialAd_);
        self->loadInterstitial();
    };
    h.activityDestroyed = [self] {
        // A destroyed activity is worth reporting only when no close came before it. The loaded
        // handler clears the mark for each new ad.
        if (!self || self->didCloseInterstitial_) return;
        Log::info("Interstitial activity destroyed without being closed first.");
        Log::info("Game should resume.");
    };
    // Handlers go in before load(), so an event raised during the call already finds them.
    interstitialAd_->setHandlers(std::move(h));
    interstitialAd_->load();
}

void AdNetworkController::loadRewardedVideo() {
    rewardedVideoAd_ = AdNetworkServices::network().createRewardedVideo(parts_.rewardedVideoPlacementId,
                                                                        {parts_.userId, parts_.currency});
    rewardedVideoAd_->registerWith(gameObject());
    Handle<AdNetworkController> self(this);
    NetworkAd::Handlers h;
    h.loaded = [self] {
        if (!self) return;
        Log::info("RewardedVideo ad loaded.");
        self->isLoadedRewardVideo_ = true;
        self->didCloseRewardVideo_ = false;
    };
    h.failed = [](const std::string& error) {
        Log::info("RewardedVideo ad failed to load with error: " + error);
    };
    h.impression = [] { Log::info("RewardedVideo ad logged impression."); };
    h.clicked = [] { Log::info("RewardedVideo ad clicked."); };
    h.validated = [] { Log::info("Rewarded video ad validated by server"); };
    h.notValidated = [] { Log::info("Rewarded video ad not validated, or no response from server"); };
    h.closed = [self] {
        if (!self) return;
        Log::info("Rewarded video ad did close.");
        self->didCloseRewardVideo_ = true;
        self->retire(self->rewardedVideoAd_);
        // Taken first: the action may show the next video and keep a new one.
        std::function<void()> action = self->callBackReward_;
        if (action) action();
        // Tested again because the action may have destroyed the controller.
        if (self) self->loadRewardedVideo();
    };
    h.activityDestroyed = [self] {
        if (!self || self->didCloseRewardVideo_) return;
        Log::info("Rewarded video activity destroyed without being closed first.");
        Log::info("Game should resume. User should not get a reward.");
    };
    rewardedVideoAd_->setHandlers(std::move(h));
    rewardedVideoAd_->load();
}

void AdNetworkController::ShowInterstitial() {
    if (!isLoadedInterstitial_ || !interstitialAd_) return;
    interstitialAd_->show();
    isLoadedInterstitial_ = false;
}

void AdNetworkController::ShowRewardedVideo(std::function<void()> action) {
    // When no video is ready the action is not stored, and the callback from an earlier show stays
    // in place.
    if (!isLoadedRewardVideo_ || !rewardedVideoAd_) return;
    Log::info("Showing rewarded video ad.");
    callBackReward_ = std::move(action);
    rewardedVideoAd_->show();
    isLoadedRewardVideo_ = false;
}

// Each call makes another object; no existing controller is looked for.
AdNetworkController& AdNetworkController::build() {
    GameObject& obj = SceneManager::createObject("AdNetworkController");
    return obj.addComponent<AdNetworkController>();
}
