#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <utility>

#include "model/shop/TypeAds.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Signal.h"
#include "platform/services/AdListener.h"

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

    // The service keys and the remote switches: what may be shown, and the least interval between
    // interstitials (ms).
    struct Parts {
        std::string appKeyAndroid = defaultAppKey;
        std::string appKeyIos = defaultAppKey;
        bool enableInter = true;
        bool enableReward = true;
        bool enableBanner = false;
        int64_t interPeriod = 0;
    };
    // Replaces the keys and the switches; switches changed once the service runs take effect at once (see
    // applyRemoteSwitches).
    void wire(const Parts& parts);
    const Parts& parts() const { return parts_; }

    // The four values the remote configuration fetches ("EnableInter", "EnableReward", "EnableBanner",
    // "InterPeriod"), with the defaults that hold until a fetch succeeds.
    struct RemoteSwitches {
        bool enableInter = true;
        bool enableReward = true;
        bool enableBanner = false;
        int64_t interPeriod = 0; // ms
    };
    RemoteSwitches remoteSwitches() const;
    // Takes the fetched values. A fetch may land after the service has started: a banner switched on then is
    // loaded (hidden) at once, one switched off is taken down, and an interstitial switched on is asked for.
    void applyRemoteSwitches(const RemoteSwitches& switches);

    // The remote-configuration client's readiness, polled every frame until the service starts. Until a
    // client installs its probe (or after an empty one) the service counts as ready.
    static void setRemoteReady(std::function<bool()> ready);
    static bool remoteReady();

    bool isInterLoaded() const { return isInterLoaded_; }
    bool isRewardLoaded() const { return isRewardLoaded_; }
    bool isInited() const { return isInited_; }
    bool interLoading() const { return interLoading_; }
    bool isWatched() const { return isWatched_; }
    // Which screen the next completed video pays.
    TypeAds typeAds() const { return typeAds_; }
    void setTypeAds(TypeAds type) { typeAds_ = type; }
    // One action each; setting replaces the previous one (the last screen that registered wins).
    void setOnRewardComplete(std::function<void()> action) { onRewardComplete_ = std::move(action); }
    void setOnDismissReward(std::function<void()> action) { onDismissReward_ = std::move(action); }
    void setOnInterClose(std::function<void()> action) { onInterClose_ = std::move(action); }
    // The loaded interstitial is gone (taken back by the network); the next LoadInter asks again.
    void dropInterstitial();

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
    void dismissReward();
    // Forwarded to the service (the application went to the background, or came back).
    void onApplicationPause(bool paused);

  private:
    // Statics belong to one engine run; the first use in a new run clears what the last one left.
    static void beginRun();
    static std::weak_ptr<int> run_;

    AdProvider& service() const;
    int64_t sinceLastInter() const;
    void firstLoads();
    // After the first loads, a switch turned on or off is followed at once.
    void followSwitches(const Parts& before);

    void onInterstitialAdReady() override;
    void onInterstitialAdLoadFailed(int errorCode) override;
    void onInterstitialAdShowSucceeded() override;
    void onInterstitialAdShowFailed(int errorCode) override;
    void onInterstitialAdClosed() override;
    void onRewardedVideoAvailabilityChanged(bool available) override;
    void onRewardedVideoAdRewarded() override;
    void onRewardedVideoAdClosed() override;
    void onRewardedVideoAdShowFailed(int errorCode) override;

    Parts parts_;
    bool isInterLoaded_ = false;
    bool isRewardLoaded_ = false;
    bool isInited_ = false;
    bool interLoading_ = false;
    bool isWatched_ = false;
    std::function<void()> onRewardComplete_;
    std::function<void()> onDismissReward_;
    std::function<void()> onInterClose_;
    TypeAds typeAds_ = TypeAds::Coin;
    bool firstLoadsDone_ = false;
    Connection pauseListener_;

    static bool isDestroy_;
    static std::function<bool()> remoteReady_;
    static MyAdsManager* current_;
};
