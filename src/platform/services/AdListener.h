/*
 * Callbacks through which an ad service reports on interstitials and rewarded videos; their bodies
 * are empty, so a listener overrides just the events it needs.
 */
#pragma once

// Events of the ad-mediation service, delivered on the main thread.
class AdListener {
  public:
    virtual ~AdListener() = default;

    virtual void onInterstitialAdReady() {}
    virtual void onInterstitialAdLoadFailed(int /*errorCode*/) {}
    virtual void onInterstitialAdShowSucceeded() {}
    virtual void onInterstitialAdShowFailed(int /*errorCode*/) {}
    virtual void onInterstitialAdOpened() {}
    virtual void onInterstitialAdClicked() {}
    virtual void onInterstitialAdClosed() {}

    virtual void onRewardedVideoAvailabilityChanged(bool /*available*/) {}
    virtual void onRewardedVideoAdOpened() {}
    virtual void onRewardedVideoAdStarted() {}
    virtual void onRewardedVideoAdEnded() {}
    // SimulatedAdProvider raises this before the closed event and leaves it out when the player
    // closes early.
    virtual void onRewardedVideoAdRewarded() {}
    virtual void onRewardedVideoAdClicked() {}
    virtual void onRewardedVideoAdClosed() {}
    virtual void onRewardedVideoAdShowFailed(int /*errorCode*/) {}
};
