#pragma once
#include <string>

#include "model/shop/TypeAds.h"
#include "platform/core/Behaviour.h"

class Button;

// A button that offers a fixed reward for a rewarded video: 50 gold, 5 ruby, 1 skip or 5 energy.
class ShowRewardButton : public Behaviour {
  public:
    struct Parts {
        Button* button = nullptr;
        TypeAds typeAds = TypeAds::Coin;
    };
    void wire(const Parts& parts) { parts_ = parts; }
    const Parts& parts() const { return parts_; }

    // What a completed video pays for each kind; 0 for the kinds other screens pay themselves.
    static int amountFor(TypeAds type);
    // "Coin", "Ruby", "Skip", "Energy", ...
    static std::string typeName(TypeAds type);

    // Registers its reward with the ad manager.
    void start() override;
    // The video when one is ready, else the video-not-ready notice.
    void onClick();
    // Pays the manager's current typeAds to the player.
    void OnRewardComplete();

  private:
    void registerReward();

    Parts parts_;
};
