#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "platform/core/Behaviour.h"
#include "platform/services/AdListener.h"
#include "model/shop/TypeAds.h"

class AdProvider;

// Owns the ad-mediation service for the whole run: starts it once the remote switches are ready, tracks
// what is loaded, applies the switches and the interstitial pacing, and hands each ad's outcome to the one
// callback registered for it.
class MyAdsManager : public Behaviour, private AdListener {
public:
    static constexpr const char* defaultAppKey = "5fa2e94c6";
    // Stored moment (UTC ms) the last interstitial was shown; the remote key of the same name is the
    // minimum interval.
    static constexpr const char* interPeriodKey = "InterPeriod";
    static constexpr float loadDelay = 2.0f;

    static bool isDestroy;
    // Until the remote-configuration client is there, the service counts as ready.
    static std::function<bool()> remoteReady;

    std::string mediation_Appkey_android = defaultAppKey;
    std::string mediation_AppKey_ios = defaultAppKey;
    bool isInterLoaded = false;
    bool isRewadLoaded = false;
    bool isInited = false;
    bool EnableInter = true;
    bool EnableReward = true;
    bool EnableBanner = false;
    int64_t InterPeriod = 0;
    bool interLoading = false;
    bool isWatched = false;
    // One action each; assigning replaces the previous one (the last screen that registered wins).
    std::function<void()> OnRewardComplete;
    std::function<void()> OnDismisReward;
    std::function<void()> OnInterClose;
    TypeAds typeAds = TypeAds::Coin;

    // The manager, made on first use as the persistent object "MyAdsManager"; null once it was destroyed.
    static MyAdsManager* current();
    static void resetStatics();

    MyAdsManager() = default;
    ~MyAdsManager() override;
    void awake() override;
    void update() override;
    void onDestroy() override;

    void OnInit();
    void LoadInter();
    void ShowInter();
    bool InterCanShow() const;
    void LoadBanner();
    void ShowBanner();
    void HideBanner();
    void DestroyAds();
    bool HaveReward() const;
    void ShowReward();
    void RewardRecieved();
    void DismissReward();
    void onApplicationPause(bool paused);

private:
    // Statics belong to one engine run; the first use in a new run clears what the last one left.
    static void beginRun();
    static std::weak_ptr<int> run_;

    AdProvider& service() const;
    int64_t sinceLastInter() const;

    void onInterstitialAdReady() override;
    void onInterstitialAdLoadFailed(int errorCode) override;
    void onInterstitialAdShowSucceeded() override;
    void onInterstitialAdShowFailed(int errorCode) override;
    void onInterstitialAdClosed() override;
    void onRewardedVideoAvailabilityChanged(bool available) override;
    void onRewardedVideoAdRewarded() override;
    void onRewardedVideoAdClosed() override;
    void onRewardedVideoAdShowFailed(int errorCode) override;

  private:
    static MyAdsManager* current_;
};
