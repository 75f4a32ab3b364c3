#pragma once
#include <deque>
#include <string>
#include <vector>

#include "platform/services/AdProvider.h"

// Stands in for the ad-mediation service. An ad "plays" for a few seconds of real time (a video 5 s, an
// interstitial 3 s; the window shows it as an overlay meanwhile, which the player may close early); how it
// ends is scripted: tests queue outcomes, the default completes. While the application is paused the ad
// stands still, as a real one does behind the paused game.
class SimulatedAdProvider : public AdProvider {
  public:
    enum class Outcome {
        Complete, // watched to the end: rewarded, then closed
        Fail,     // the show fails at once
        Dismiss,  // closed early: no reward
        Throttle, // the service refuses for pacing: show fails and no video is available until made so
    };
    enum class Showing { None, Reward, Inter };
    // Error codes the simulated service reports.
    static constexpr int errorShowFailed = 509;
    static constexpr int errorCapped = 526;
    static constexpr int errorNoFill = 606;

    // Seconds of real time a rewarded video plays.
    float adLength() const { return adLength_; }
    void setAdLength(float seconds) { adLength_ = seconds; }
    // Seconds of real time an interstitial plays.
    float interLength() const { return interLength_; }
    void setInterLength(float seconds) { interLength_ = seconds; }

    // What the next shows do (first queued first); Complete once the queue is empty.
    void queueRewardOutcome(Outcome outcome) { rewardOutcomes_.push_back(outcome); }
    void queueInterOutcome(Outcome outcome) { interOutcomes_.push_back(outcome); }
    // Availability of a rewarded video; raises the availability event when it changes (after init).
    void setRewardedAvailable(bool available);
    // Whether interstitial loads succeed.
    void setInterFill(bool fill) { interFill_ = fill; }

    // "Test ad — 5 s" while one plays, counting down; empty otherwise.
    std::string overlayText() const;
    bool isShowing() const { return showing_ != Showing::None; }
    Showing showing() const { return showing_; }
    // Whole seconds left of the ad that plays (rounded up), and how long it plays in all.
    int secondsLeft() const;
    float length() const { return length_; }
    float timeLeft() const { return left_; }
    // Ends the ad that plays now, as if its time had run out.
    void finishNow();
    // The player closes the ad that plays now: a video closed so pays nothing.
    void closeEarly();

    // What the game asked for, for tests.
    bool inited() const { return inited_; }
    const std::string& appKey() const { return appKey_; }
    int interLoadRequests() const { return interLoads_; }
    int interShows() const { return interShows_; }
    int rewardShows() const { return rewardShows_; }
    int bannerLoads() const { return bannerLoads_; }
    bool bannerLoaded() const { return bannerLoaded_; }
    bool bannerShown() const { return bannerShown_; }
    bool paused() const { return paused_; }

    void init(const std::string& appKey, const std::vector<AdUnit>& units) override;
    void validateIntegration() override {}
    void setListener(AdListener* listener) override { listener_ = listener; }
    void loadInterstitial() override;
    void showInterstitial() override;
    void showRewardedVideo() override;
    void loadBanner() override;
    void displayBanner() override;
    void hideBanner() override;
    void destroyBanner() override;
    void onApplicationPause(bool paused) override { paused_ = paused; }
    void update(float unscaledDelta) override;

  private:
    Outcome next(std::deque<Outcome>& queue);
    void play(Showing what, Outcome outcome, float seconds);
    void end();

    float adLength_ = 5.0f;
    float interLength_ = 3.0f;
    AdListener* listener_ = nullptr;
    std::deque<Outcome> rewardOutcomes_;
    std::deque<Outcome> interOutcomes_;
    Showing showing_ = Showing::None;
    Outcome playing_ = Outcome::Complete;
    float left_ = 0.0f;
    float length_ = 0.0f;
    bool inited_ = false;
    std::string appKey_;
    bool rewardedAvailable_ = true;
    bool interFill_ = true;
    bool interReady_ = false;
    int interLoads_ = 0;
    int interShows_ = 0;
    int rewardShows_ = 0;
    int bannerLoads_ = 0;
    bool bannerLoaded_ = false;
    bool bannerShown_ = false;
    bool paused_ = false;
};
