#pragma once
#include <memory>
#include <string>

#include "platform/services/NetworkAd.h"

// The second ad network, reached directly rather than through the mediation service: it makes interstitial
// and rewarded-video objects for placements of the game's account.
class AdNetwork {
  public:
    // Attached to a rewarded video's reward, so the network's server can credit the right player.
    struct RewardData {
        std::string userId;
        std::string currency;
    };

    virtual ~AdNetwork() = default;

    virtual std::unique_ptr<NetworkAd> createInterstitial(const std::string& placementId) = 0;
    virtual std::unique_ptr<NetworkAd> createRewardedVideo(const std::string& placementId,
                                                           const RewardData& reward) = 0;

    // Steps whatever is pending (loads, a simulated ad playing); real networks deliver on their own.
    virtual void update(float /*unscaledDelta*/) {}
};
