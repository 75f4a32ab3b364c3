#pragma once
#include <functional>

#include "platform/core/Behaviour.h"
#include "platform/core/Handle.h"

class AdsManager;

// The persistent entry point for ads from the screens.
class AdsController : public Behaviour {
  public:
    static constexpr int interBonusRuby = 3;

    static AdsController* current() { return current_; }

    // A second one destroys itself.
    void awake() override;
    void onDestroy() override;
    ~AdsController() override;

    // The video when one is ready, else the fail action at once.
    void showRewardVideo(std::function<void()> rewardAction, std::function<void()> failAction = {});
    // The between-screens interstitial and its ruby bonus.
    void showAds();

    // The persistent object "AdsController" (once), holding the current scene's companion when found.
    static AdsController& build();

  private:
    AdsManager* companion();

    // The current scene's companion; a handle because this object outlives the scene.
    Handle<AdsManager> adsManager_;

  private:
    static AdsController* current_;
};
