#pragma once
#include <functional>
#include <utility>

#include "platform/core/Behaviour.h"

class GameObject;
class MyAdsManager;

// The scene's ad companion: routes a completed rewarded video by the manager's typeAds.
class AdsManager : public Behaviour {
  public:
    static AdsManager* current() { return current_; }
    // Which ad the level asked for last (the level's continue sets 2).
    static int adNumbers() { return adNumbers_; }
    static void setAdNumbers(int number) { adNumbers_ = number; }

    // What a closed interstitial and a completed video of this screen run.
    void setOnDoneInterstitial(std::function<void()> action) { onDoneInterstitial_ = std::move(action); }
    void setOnDoneRewardVideo(std::function<void()> action) { onDoneRewardVideo_ = std::move(action); }

    AdsManager();
    ~AdsManager() override;
    // Registers its callbacks with the ad manager.
    void start() override;

    void OnRewardComplete();
    void OnInterClose();
    // A rewarded video whose completion runs `action`.
    void showRewardVideo(std::function<void()> action);
    // A rewarded video for continuing after a defeat.
    void showRewardVideo2();

    // An always-active object with the companion, in the current scene.
    static GameObject& build();

  private:
    // Its own actions in the manager's slots.
    void registerCallbacks(MyAdsManager& ads);

    std::function<void()> onDoneInterstitial_;
    std::function<void()> onDoneRewardVideo_;

    static int adNumbers_;
    static AdsManager* current_;
};
