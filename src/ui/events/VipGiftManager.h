#pragma once
#include <vector>

#include "platform/core/Behaviour.h"

class IAPStackGift;

namespace Event {

class VipGiftSlot;

// The VIP gifts, one tier page at a time, with the purchase panel above. Opens on the player's tier (the
// first tier when there is none); next and prev go round.
class VipGiftManager : public Behaviour {
  public:
    struct Parts {
        std::vector<VipGiftSlot*> vipGiftStacks;
        IAPStackGift* iapStackGift = nullptr;
    };

    void wire(const Parts& parts) { parts_ = parts; }
    const Parts& parts() const { return parts_; }
    int current() const { return current_; }

    void onEnable() override;
    void show(int tier);
    void next();
    void prev();
    // Jumps to the first tier whose gift can be collected; else the first locked tier, else the last.
    void setGiftDetail();

  private:
    Parts parts_;
    int current_ = 0;
};

} // namespace Event
