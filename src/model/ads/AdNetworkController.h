#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/Behaviour.h"

class GameObject;
class NetworkAd;

// The direct connection to the second ad network: keeps one interstitial and one rewarded video loaded,
// each loaded when the controller starts and again after every close.
class AdNetworkController : public Behaviour {
  public:
    // Settings of the network account; this build ships placeholders.
    struct Parts {
        std::string interstitialPlacementId = "INTERSTITIAL_PLACEMENT_ID";
        std::string rewardedVideoPlacementId = "REWARDED_VIDEO_PLACEMENT_ID";
        std::string userId = "USER_ID";
        std::string currency = "CURRENCY";
    };
    void wire(const Parts& parts) { parts_ = parts; }
    const Parts& parts() const { return parts_; }

    bool didCloseInterstitial() const { return didCloseInterstitial_; }
    bool isLoadedInterstitial() const { return isLoadedInterstitial_; }
    bool isLoadedRewardVideo() const { return isLoadedRewardVideo_; }
    bool didCloseRewardVideo() const { return didCloseRewardVideo_; }
    bool hasCallBackReward() const { return static_cast<bool>(callBackReward_); }

    AdNetworkController();
    ~AdNetworkController() override;
    // Loads the interstitial, then the rewarded video.
    void start() override;
    void update() override;
    // Disposes both.
    void onDestroy() override;

    // Shows the interstitial when one is loaded.
    void ShowInterstitial();
    // Shows the rewarded video when one is loaded; `action` runs when it closes.
    void ShowRewardedVideo(std::function<void()> action);

    // A scene object "AdNetworkController" with the controller.
    static AdNetworkController& build();

  private:
    void loadInterstitial();
    void loadRewardedVideo();
    // Disposed now, freed at the next frame: its own close handler may be running.
    void retire(std::unique_ptr<NetworkAd>& ad);

    Parts parts_;
    std::unique_ptr<NetworkAd> interstitialAd_;
    bool didCloseInterstitial_ = false;
    bool isLoadedInterstitial_ = false;
    std::unique_ptr<NetworkAd> rewardedVideoAd_;
    bool isLoadedRewardVideo_ = false;
    bool didCloseRewardVideo_ = false;
    std::function<void()> callBackReward_;
    std::vector<std::unique_ptr<NetworkAd>> retired_;
};
