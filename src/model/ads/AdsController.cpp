#include "model/ads/AdsController.h"

#include "model/data/DataHolder.h"
#include "platform/core/GameObject.h"
#include "platform/core/SceneManager.h"
#include "model/progression/PlayerData.h"
#include "model/ads/AdsManager.h"
#include "model/ads/MyAdsManager.h"

AdsController* AdsController::Instance = nullptr;

void AdsController::awake() {
    if (Instance && Instance != this) {
        GameObject::destroy(gameObject());
        return;
    }
    Instance = this;
    SceneManager::dontDestroyOnLoad(gameObject());
}

void AdsController::onDestroy() {
    if (Instance == this) Instance = nullptr;
}

AdsManager* AdsController::companion() {
    if (AdsManager* held = adsManager.get()) return held;
    adsManager = AdsManager::adsManager;
    return adsManager.get();
}

void AdsController::showRewardVideo(std::function<void()> rewardAction, std::function<void()> failAction) {
    MyAdsManager* ads = MyAdsManager::Instance();
    AdsManager* route = companion();
    if (ads && ads->HaveReward() && route) {
        route->showRewardVideo(std::move(rewardAction));
        return;
    }
    if (failAction) failAction();
}

void AdsController::showAds() {
    MyAdsManager* ads = MyAdsManager::Instance();
    if (!ads || !ads->isInterLoaded) return;
    ads->ShowInter();
    DataHolder* holder = DataHolder::Instance();
    if (!holder) return;
    if (holder->playerData) holder->playerData->addRuby(interBonusRuby);
    holder->willShow3Ruby = true;
}

AdsController& AdsController::build() {
    if (Instance) return *Instance;
    GameObject& obj = SceneManager::createObject("AdsController");
    return obj.addComponent<AdsController>();
}

AdsController::~AdsController() {
    if (Instance == this) Instance = nullptr;
}
