#include "model/ads/MyAdsManager.h"

#include "model/data/PrefsX.h"
#include "model/data/SafeMath.h"
#include "platform/core/Clock.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/SceneManager.h"
#include "platform/services/AdProvider.h"
#include "platform/services/AdServices.h"
#include "platform/services/Reachability.h"
#include "platform/services/UrlOpener.h"
#include "model/ads/AdsManager.h"

namespace {
const char* boolText(bool b) { return b ? "True" : "False"; }
} // namespace

bool MyAdsManager::isDestroy = false;
MyAdsManager* MyAdsManager::current_ = nullptr;
std::function<bool()> MyAdsManager::remoteReady = [] { return true; };

std::weak_ptr<int> MyAdsManager::run_;

void MyAdsManager::beginRun() {
    if (!Engine::exists() || !run_.expired()) return;
    // A new engine: what the last one's manager left behind (its destruction at the end) is gone.
    isDestroy = false;
    current_ = nullptr;
    AdsManager::AdNumbers = 0;
    auto token = std::make_shared<int>(0);
    run_ = token;
    Engine::current().addStageHook(FrameStage::Input, [token] {});
}

MyAdsManager* MyAdsManager::current() {
    beginRun();
    if (isDestroy) return nullptr;
    if (current_) return current_;
    if (auto* found = SceneManager::findObjectOfType<MyAdsManager>(true)) return current_ = found;
    GameObject& obj = SceneManager::createObject("MyAdsManager");
    SceneManager::dontDestroyOnLoad(obj);
    MyAdsManager& manager = obj.addComponent<MyAdsManager>();
    current_ = &manager;
    return current_;
}

void MyAdsManager::resetStatics() {
    isDestroy = false;
    current_ = nullptr;
    remoteReady = [] { return true; };
    AdsManager::AdNumbers = 0;
    AdServices::resetStatics();
    Reachability::resetStatics();
    UrlOpener::resetStatics();
}

AdProvider& MyAdsManager::service() const { return AdServices::mediation(); }

void MyAdsManager::awake() {
    beginRun();
    if (!current_) current_ = this;
}

MyAdsManager::~MyAdsManager() {
    if (current_ == this) current_ = nullptr;
}

void MyAdsManager::update() {
    if (!isInited && remoteReady && remoteReady()) OnInit();
}

void MyAdsManager::onDestroy() {
    isDestroy = true;
    if (current_ == this) current_ = nullptr;
    if (isInited) {
        DestroyAds();
        service().setListener(nullptr);
    }
}

void MyAdsManager::OnInit() {
    if (isInited) return;
    interLoading = false;
    isInterLoaded = false;
    isInited = true;
    service().setListener(this);
    service().init(mediation_Appkey_android, {AdProvider::AdUnit::RewardedVideo, AdProvider::AdUnit::Interstitial,
                                             AdProvider::AdUnit::Banner});
    service().validateIntegration();
    invoke(
        [this] {
            LoadInter();
            LoadBanner();
        },
        loadDelay);
}

int64_t MyAdsManager::sinceLastInter() const {
    return subClamped(Clock::utcMillis(), PrefsX::GetLong(interPeriodKey));
}

void MyAdsManager::LoadInter() {
    if (!EnableInter) {
        Log::info(std::string("Load Inter Return ") + boolText(EnableInter));
        return;
    }
    if (!isInited || isInterLoaded || interLoading) return;
    interLoading = true;
    service().loadInterstitial();
}

void MyAdsManager::ShowInter() {
    Log::info(std::string("Show inter ") + boolText(isInterLoaded));
    if (!EnableInter) return;
    if (!(sinceLastInter() > InterPeriod)) return;
    Log::info("Adslog: inter_can_show");
    if (!isInterLoaded) return;
    PrefsX::SetLong(interPeriodKey, Clock::utcMillis());
    service().showInterstitial();
}

bool MyAdsManager::InterCanShow() const { return EnableInter && isInterLoaded && sinceLastInter() >= InterPeriod; }

void MyAdsManager::LoadBanner() {
    if (!EnableBanner || !isInited) return;
    service().loadBanner();
    service().hideBanner();
}

void MyAdsManager::ShowBanner() {
    if (isInited) service().displayBanner();
}

void MyAdsManager::HideBanner() {
    if (isInited) service().hideBanner();
}

void MyAdsManager::DestroyAds() { HideBanner(); }

bool MyAdsManager::HaveReward() const { return isRewadLoaded && Reachability::isReachable() && EnableReward; }

void MyAdsManager::ShowReward() {
    if (isRewadLoaded && EnableReward) service().showRewardedVideo();
}

void MyAdsManager::RewardRecieved() {
    if (OnRewardComplete) OnRewardComplete();
}

void MyAdsManager::DismissReward() {
    if (OnDismisReward) OnDismisReward();
}

void MyAdsManager::onApplicationPause(bool paused) {
    if (isInited) service().onApplicationPause(paused);
}

void MyAdsManager::onInterstitialAdReady() {
    isInterLoaded = true;
    interLoading = true;
}

void MyAdsManager::onInterstitialAdLoadFailed(int errorCode) {
    Log::info("Adslog: fail to load " + std::to_string(errorCode));
    isInterLoaded = false;
    interLoading = false;
}

void MyAdsManager::onInterstitialAdShowSucceeded() {
    isInterLoaded = false;
    interLoading = false;
    LoadInter();
}

void MyAdsManager::onInterstitialAdShowFailed(int errorCode) {
    Log::info("Adslog: inter show failed " + std::to_string(errorCode));
    isInterLoaded = false;
    interLoading = false;
}

void MyAdsManager::onInterstitialAdClosed() {
    isInterLoaded = false;
    interLoading = false;
    LoadInter();
    if (OnInterClose) OnInterClose();
}

void MyAdsManager::onRewardedVideoAvailabilityChanged(bool available) {
    Log::info(std::string("Adslog: reward available ") + boolText(available));
    isRewadLoaded = available;
}

void MyAdsManager::onRewardedVideoAdRewarded() { isWatched = true; }

void MyAdsManager::onRewardedVideoAdClosed() {
    // Cleared first: the callback may start the next video.
    const bool watched = isWatched;
    isWatched = false;
    if (watched)
        RewardRecieved();
    else
        DismissReward();
}

void MyAdsManager::onRewardedVideoAdShowFailed(int errorCode) {
    // No close event follows a failed show; the caller still hears that nothing was earned.
    Log::info("Adslog: reward show failed " + std::to_string(errorCode));
    isWatched = false;
    DismissReward();
}
