/*
 * Links one scene's ad actions to the ad manager's callback slots, which hold one action each.
 * start and both rewarded shows register this companion there. When an ad ends, the manager calls
 * back and the companion runs its stored action or emits an announcement.
 */
#include "model/ads/AdsManager.h"

#include "model/ads/MyAdsManager.h"
#include "model/data/Announcements.h"
#include "platform/core/GameObject.h"
#include "platform/core/Handle.h"
#include "platform/core/Log.h"
#include "platform/core/SceneManager.h"

AdsManager* AdsManager::current_ = nullptr;
int AdsManager::adNumbers_ = 0;

AdsManager::AdsManager() {
    current_ = this;
}

AdsManager::~AdsManager() {
    // A newer companion may have replaced this one before it is destroyed, and its pointer must
    // stay.
    if (current_ == this) current_ = nullptr;
}

void AdsManager::start() {
    if (MyAdsManager* ads = MyAdsManager::current()) registerCallbacks(*ads);
}

void AdsManager::registerCallbacks(MyAdsManager& ads) {
    // The manager outlives this scene: the slots must not call into a companion that is gone.
    Handle<AdsManager> self(this);
    ads.setOnRewardComplete([self] {
        if (AdsManager* a = self.get()) a->OnRewardComplete();
    });
    ads.setOnInterClose([self] {
        if (AdsManager* a = self.get()) a->OnInterClose();
    });
}

void AdsManager::OnRewardComplete() {
    MyAdsManager* ads = MyAdsManager::current();
    if (!ads) return;
    // The type is read at completion, and neither show method sets it, so the caller must. A type
    // without a case, such as the initial Coin, does nothing here.
    switch (ads->typeAds()) {
    case TypeAds::Adnum1:
        if (onDoneRewardVideo_) onDoneRewardVideo_();
        break;
    case TypeAds::Adnum2:
        Announcements::get().continueVideoRewarded.emit();
        break;
    default:
        break;
    }
}

void AdsManager::OnInterClose() {
    if (onDoneInterstitial_) onDoneInterstitial_();
}

void AdsManager::showRewardVideo(std::function<void()> action) {
    MyAdsManager* ads = MyAdsManager::current();
    const bool have = ads && ads->HaveReward();
    Log::info(std::string(" Reward ") + (have ? "True" : "False"));
    if (!have) return;
    // Stored after the check, so a refused request leaves the earlier action in place.
    onDoneRewardVideo_ = std::move(action);
    // Another screen (a reward button) may have taken the slot since this one started.
    registerCallbacks(*ads);
    ads->ShowReward();
}

// Takes no action to run: the continue is paid through the announcement when the type is Adnum2.
void AdsManager::showRewardVideo2() {
    MyAdsManager* ads = MyAdsManager::current();
    const bool have = ads && ads->HaveReward();
    Log::info(std::string(" Reward 2 ") + (have ? "True" : "False"));
    if (!have) return;
    registerCallbacks(*ads);
    ads->ShowReward();
}

GameObject& AdsManager::build() {
    GameObject& obj = SceneManager::createObject("AdsManager");
    obj.addComponent<AdsManager>();
    return obj;
}
