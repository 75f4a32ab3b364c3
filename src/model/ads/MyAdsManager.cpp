/*
 * Drives the mediation service from start to shutdown. update polls the remote readiness, OnInit
 * then starts the service with this object as its listener, and the first loads follow after
 * loadDelay. From there the service's events set the loaded and loading flags, and the load and
 * show methods decide from those flags, the switches and the stored time of the last interstitial.
 * Close events end in the registered callbacks. The static state is tied to one engine run, which
 * beginRun detects.
 */
#include "model/ads/MyAdsManager.h"

#include "model/ads/AdsManager.h"
#include "model/data/PrefsX.h"
#include "model/data/SafeMath.h"
#include "platform/core/Clock.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/SceneManager.h"
#include "platform/services/AdProvider.h"
#include "platform/services/AdServices.h"
#include "platform/services/ApplicationPause.h"
#include "platform/services/Reachability.h"
#include "platform/services/UrlOpener.h"

namespace {
const char* boolText(bool b) {
    return b ? "True" : "False";
}
} // namespace

bool MyAdsManager::isDestroy_ = false;
MyAdsManager* MyAdsManager::current_ = nullptr;
std::function<bool()> MyAdsManager::remoteReady_;

std::weak_ptr<int> MyAdsManager::run_;

// Detects a new engine by a token whose only lasting owner is a hook given to the engine. When the
// engine drops its hooks, run_ expires, and the next call with an engine present resets the
// statics. While the token lives, the call changes nothing.
void MyAdsManager::beginRun() {
    if (!Engine::exists() || !run_.expired()) return;
    // A new engine: what the last one's manager left behind (its destruction at the end) is gone.
    isDestroy_ = false;
    current_ = nullptr;
    AdsManager::setAdNumbers(0);
    auto token = std::make_shared<int>(0);
    run_ = token;
    // The hook has no work to do; its capture keeps the token alive.
    Engine::current().addStageHook(FrameStage::Input, [token] {});
}

MyAdsManager* MyAdsManager::current() {
    beginRun();
    // Callers that ask during shutdown get null instead of bringing a new manager to life.
    if (isDestroy_) return nullptr;
    // Only this makes one and it is remembered at once: no search of the scenes.
    if (current_) return current_;
    GameObject& obj = SceneManager::createObject("MyAdsManager");
    SceneManager::dontDestroyOnLoad(obj);
    MyAdsManager& manager = obj.addComponent<MyAdsManager>();
    current_ = &manager;
    return current_;
}

// Reaches further than beginRun: it also drops the readiness probe and resets the service statics.
// run_ is left as it is.
void MyAdsManager::resetStatics() {
    isDestroy_ = false;
    current_ = nullptr;
    remoteReady_ = nullptr;
    AdsManager::setAdNumbers(0);
    AdServices::resetStatics();
    ApplicationPause::resetStatics();
    Reachability::resetStatics();
    UrlOpener::resetStatics();
}

AdProvider& MyAdsManager::service() const {
    return AdServices::mediation();
}

void MyAdsManager::setRemoteReady(std::function<bool()> ready) {
    remoteReady_ = std::move(ready);
}

bool MyAdsManager::remoteReady() {
    return !remoteReady_ || remoteReady_();
}

void MyAdsManager::wire(const Parts& parts) {
    // The old values are copied first because followSwitches acts on the difference between old
    // and new.
    const Parts before = parts_;
    parts_ = parts;
    followSwitches(before);
}

MyAdsManager::RemoteSwitches MyAdsManager::remoteSwitches() const {
    return {parts_.enableInter, parts_.enableReward, parts_.enableBanner, parts_.interPeriod};
}

void MyAdsManager::applyRemoteSwitches(const RemoteSwitches& switches) {
    // Starting from a copy keeps the app keys, which the remote values do not carry.
    Parts parts = parts_;
    parts.enableInter = switches.enableInter;
    parts.enableReward = switches.enableReward;
    parts.enableBanner = switches.enableBanner;
    parts.interPeriod = switches.interPeriod;
    wire(parts);
}

// Only a change causes work: a banner that was on and stays on is not loaded again. enableReward
// and interPeriod need no step here because they are read at each check. An interstitial switched
// off stays loaded, but ShowInter refuses it.
void MyAdsManager::followSwitches(const Parts& before) {
    // Before the first loads the delayed LoadInter and LoadBanner read the switches themselves.
    if (!firstLoadsDone_) return;
    if (parts_.enableBanner && !before.enableBanner) LoadBanner();
    if (!parts_.enableBanner && before.enableBanner) {
        HideBanner();
        service().destroyBanner();
    }
    if (parts_.enableInter && !before.enableInter) LoadInter();
}

void MyAdsManager::awake() {
    beginRun();
    if (!current_) current_ = this;
    pauseListener_ = ApplicationPause::changed().connect([this](bool paused) { onApplicationPause(paused); });
}

MyAdsManager::~MyAdsManager() {
    if (current_ == this) current_ = nullptr;
}

void MyAdsManager::update() {
    if (!isInited_ && remoteReady()) OnInit();
}

// Marks the manager as destroyed first, so that current() makes no replacement. The pause
// connection and the service's listener both refer to this object and must be released before it
// goes.
void MyAdsManager::onDestroy() {
    isDestroy_ = true;
    pauseListener_.reset();
    if (current_ == this) current_ = nullptr;
    if (isInited_) {
        DestroyAds();
        service().setListener(nullptr);
    }
}

void MyAdsManager::OnInit() {
    if (isInited_) return;
    interLoading_ = false;
    isInterLoaded_ = false;
    isInited_ = true;
    // Set before init so that events raised while the service starts are received.
    service().setListener(this);
    service().init(parts_.appKeyAndroid, {AdProvider::AdUnit::RewardedVideo, AdProvider::AdUnit::Interstitial,
                                          AdProvider::AdUnit::Banner});
    service().validateIntegration();
    invoke([this] { firstLoads(); }, loadDelay);
}

void MyAdsManager::firstLoads() {
    // From here on followSwitches acts on changes itself; the two loads below read the switches as
    // they are now.
    firstLoadsDone_ = true;
    LoadInter();
    LoadBanner();
}

int64_t MyAdsManager::sinceLastInter() const {
    return subClamped(Clock::utcMillis(), PrefsX::GetLong(interPeriodKey));
}

void MyAdsManager::LoadInter() {
    if (!parts_.enableInter) {
        Log::info(std::string("Load Inter Return ") + boolText(parts_.enableInter));
        return;
    }
    // Allows one request at a time. interLoading_ also stays up while an ad is loaded, so it falls
    // only when the ad fails, is shown, closes or is dropped.
    if (!isInited_ || isInterLoaded_ || interLoading_) return;
    interLoading_ = true;
    service().loadInterstitial();
}

void MyAdsManager::ShowInter() {
    Log::info(std::string("Show inter ") + boolText(isInterLoaded_));
    if (!parts_.enableInter) return;
    // With interPeriod 30000 and the last interstitial at 1000000, a call at 1020000 finds 20000
    // ms elapsed and is refused.
    if (!(sinceLastInter() > parts_.interPeriod)) return;
    Log::info("Adslog: inter_can_show");
    if (!isInterLoaded_) return;
    // Written only after the checks pass, so a refused call does not restart the interval.
    PrefsX::SetLong(interPeriodKey, Clock::utcMillis());
    service().showInterstitial();
}

bool MyAdsManager::InterCanShow() const {
    return parts_.enableInter && isInterLoaded_ && sinceLastInter() >= parts_.interPeriod;
}

void MyAdsManager::LoadBanner() {
    if (!parts_.enableBanner || !isInited_) return;
    service().loadBanner();
    // Hidden right after the request, so the banner waits for ShowBanner.
    service().hideBanner();
}

void MyAdsManager::ShowBanner() {
    if (isInited_) service().displayBanner();
}

void MyAdsManager::HideBanner() {
    if (isInited_) service().hideBanner();
}

// Only hides the banner; destroyBanner is called when the switch goes off.
void MyAdsManager::DestroyAds() {
    HideBanner();
}

// A loaded video is not offered while the network is unreachable or rewards are switched off.
bool MyAdsManager::HaveReward() const {
    return isRewardLoaded_ && Reachability::isReachable() && parts_.enableReward;
}

void MyAdsManager::ShowReward() {
    if (isRewardLoaded_ && parts_.enableReward) service().showRewardedVideo();
}

void MyAdsManager::RewardRecieved() {
    if (onRewardComplete_) onRewardComplete_();
}

void MyAdsManager::dismissReward() {
    if (onDismissReward_) onDismissReward_();
}

void MyAdsManager::dropInterstitial() {
    isInterLoaded_ = false;
    interLoading_ = false;
}

void MyAdsManager::onApplicationPause(bool paused) {
    if (isInited_) service().onApplicationPause(paused);
}

void MyAdsManager::onInterstitialAdReady() {
    isInterLoaded_ = true;
    interLoading_ = true;
}

// Lowers both flags without asking again; the next LoadInter call may then make a new request.
void MyAdsManager::onInterstitialAdLoadFailed(int errorCode) {
    Log::info("Adslog: fail to load " + std::to_string(errorCode));
    isInterLoaded_ = false;
    interLoading_ = false;
}

void MyAdsManager::onInterstitialAdShowSucceeded() {
    // Both flags must fall before LoadInter, whose guard would otherwise turn the new request
    // away.
    isInterLoaded_ = false;
    interLoading_ = false;
    LoadInter();
}

void MyAdsManager::onInterstitialAdShowFailed(int errorCode) {
    Log::info("Adslog: inter show failed " + std::to_string(errorCode));
    isInterLoaded_ = false;
    interLoading_ = false;
}

void MyAdsManager::onInterstitialAdClosed() {
    isInterLoaded_ = false;
    interLoading_ = false;
    LoadInter();
    // Runs last, after the flags are reset and the next ad is requested, so the action sees
    // settled state.
    if (onInterClose_) onInterClose_();
}

void MyAdsManager::onRewardedVideoAvailabilityChanged(bool available) {
    Log::info(std::string("Adslog: reward available ") + boolText(available));
    // This event is the one place that changes the flag; no rewarded video is requested from here.
    isRewardLoaded_ = available;
}

// Only notes that the reward was earned; onRewardedVideoAdClosed reads the mark and pays.
void MyAdsManager::onRewardedVideoAdRewarded() {
    isWatched_ = true;
}

void MyAdsManager::onRewardedVideoAdClosed() {
    // Cleared first: the callback may start the next video.
    const bool watched = isWatched_;
    isWatched_ = false;
    if (watched)
        RewardRecieved();
    else
        dismissReward();
}

void MyAdsManager::onRewardedVideoAdShowFailed(int errorCode) {
    // No close event follows a failed show; the caller still hears that nothing was earned.
    Log::info("Adslog: reward show failed " + std::to_string(errorCode));
    // Cleared so that an old mark cannot pay for a later video that is closed early.
    isWatched_ = false;
    dismissReward();
}
