#pragma once
#include <string>
#include <vector>

class AdListener;

// The ad-mediation service as the game uses it: rewarded video, interstitial and a bottom banner.
// Results come back as AdListener events on the main thread, usually some frames later.
class AdProvider {
  public:
    enum class AdUnit { RewardedVideo, Interstitial, Banner };

    virtual ~AdProvider() = default;

    virtual void init(const std::string& appKey, const std::vector<AdUnit>& units) = 0;
    virtual void validateIntegration() = 0;
    // Null stops the events.
    virtual void setListener(AdListener* listener) = 0;

    virtual void loadInterstitial() = 0;
    virtual void showInterstitial() = 0;
    virtual void showRewardedVideo() = 0;

    // Standard banner size, bottom of the screen.
    virtual void loadBanner() = 0;
    virtual void displayBanner() = 0;
    virtual void hideBanner() = 0;
    virtual void destroyBanner() = 0;

    virtual void onApplicationPause(bool paused) = 0;

    // Steps whatever is pending (a simulated ad playing); real services deliver on their own.
    virtual void update(float /*unscaledDelta*/) {}
};
