#pragma once
#include <memory>
#include <string>
#include <vector>

#include "platform/services/AdNetwork.h"

// Stands in for the second ad network. A load answers in the next frame (filled unless told otherwise); a
// shown ad plays for a few seconds of real time (the window shows it as an overlay) and then ends as
// scripted: tests queue outcomes, the default is watched to the end. It stands still while the application
// is paused.
class SimulatedAdNetwork : public AdNetwork {
  public:
    enum class Kind { Interstitial, RewardedVideo };
    enum class Outcome {
        Watched,           // to its end, then closed; a rewarded video is validated by the server first
        NotValidated,      // a rewarded video to its end, but the server does not confirm it
        ClosedEarly,       // the player closes it before its end
        ActivityDestroyed, // the ad screen goes away without a close
    };
    static constexpr const char* errorNoFill = "No fill";

    SimulatedAdNetwork();
    ~SimulatedAdNetwork() override;

    float adLength(Kind kind) const;
    void setAdLength(Kind kind, float seconds);
    // Whether loads of that kind succeed.
    void setFill(Kind kind, bool fill);
    // How the next shows of that kind end (first queued first); Watched once the queue is empty.
    void queueOutcome(Kind kind, Outcome outcome);

    bool isShowing() const;
    Kind showingKind() const;
    // Whole seconds left of the ad that plays (rounded up), and how long it plays in all.
    int secondsLeft() const;
    float length() const;
    float timeLeft() const;
    // Ends the ad that plays now as if its time had run out, or as the player closing it.
    void finishNow();
    void closeEarly();

    // What the game asked for, for tests.
    int created(Kind kind) const;
    int loads(Kind kind) const;
    int shows(Kind kind) const;
    int disposed(Kind kind) const;
    // Objects of that kind neither disposed nor freed.
    int alive(Kind kind) const;
    const std::string& lastPlacement(Kind kind) const;
    const std::string& lastOwner(Kind kind) const;
    const RewardData& lastReward() const;

    std::unique_ptr<NetworkAd> createInterstitial(const std::string& placementId) override;
    std::unique_ptr<NetworkAd> createRewardedVideo(const std::string& placementId,
                                                   const RewardData& reward) override;
    void update(float unscaledDelta) override;

  private:
    struct State;
    struct Books;
    class Ad;
    std::unique_ptr<NetworkAd> create(Kind kind, const std::string& placementId);

    // Shared with the ad objects, which may outlive the network.
    std::shared_ptr<Books> books_;
};
