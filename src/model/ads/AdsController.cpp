/*
 * Gives the screens one object for both kinds of ad that survives scene changes. Rewarded videos
 * go through the current scene's companion, while interstitials go straight to the ad manager.
 */
#include "model/ads/AdsController.h"

#include "model/ads/AdsManager.h"
#include "model/ads/MyAdsManager.h"
#include "model/holder/DataHolder.h"
#include "model/progression/PlayerData.h"
#include "platform/core/GameObject.h"
#include "platform/core/SceneManager.h"

AdsController* AdsController::current_ = nullptr;

void AdsController::awake() {
    if (current_ && current_ != this) {
        GameObject::destroy(gameObject());
        // Leaving here keeps the duplicate from replacing current_ or being made persistent.
        return;
    }
    current_ = this;
    SceneManager::dontDestroyOnLoad(gameObject());
}

void AdsController::onDestroy() {
    if (current_ == this) current_ = nullptr;
}

// The handle is empty once the old scene's companion is gone, and only then is the current one
// fetched. The result can still be null.
AdsManager* AdsController::companion() {
    if (AdsManager* held = adsManager_.get()) return held;
    adsManager_ = AdsManager::current();
    return adsManager_.get();
}

void AdsController::showRewardVideo(std::function<void()> rewardAction, std::function<void()> failAction) {
    MyAdsManager* ads = MyAdsManager::current();
    AdsManager* route = companion();
    if (ads && ads->HaveReward() && route) {
        route->showRewardVideo(std::move(rewardAction));
        return;
    }
    // Reached when the manager, a ready video or the companion is absent.
    if (failAction) failAction();
}

void AdsController::showAds() {
    MyAdsManager* ads = MyAdsManager::current();
    if (!ads || !ads->isInterLoaded()) return;
    ads->ShowInter();
    DataHolder* holder = DataHolder::current();
    if (!holder) return;
    if (holder->playerData()) holder->playerData()->addRuby(interBonusRuby);
    holder->setWillShow3Ruby(true);
}

AdsController& AdsController::build() {
    if (current_) return *current_;
    GameObject& obj = SceneManager::createObject("AdsController");
    return obj.addComponent<AdsController>();
}

AdsController::~AdsController() {
    if (current_ == this) current_ = nullptr;
}
