#pragma once
#include <vector>

#include "platform/core/Behaviour.h"
#include "ui/events/GiftSlotUI.h"

class Button;
class GameObject;
class IAPStackGift;
class Text;

namespace Event {

// The page of one VIP tier: its name, its items (slots it does not need hide) and the collect button.
class VipGiftSlot : public Behaviour {
  public:
    struct Parts {
        Text* name = nullptr;
        Text* status = nullptr;
        std::vector<GiftSlotUI> slots;
        Button* rewardBtn = nullptr;
        IAPStackGift* iapSG = nullptr;
    };

    void wire(const Parts& parts, int id) {
        parts_ = parts;
        id_ = id;
    }
    const Parts& parts() const { return parts_; }
    int id() const { return id_; }

    void draw();
    void collect();

  private:
    Parts parts_;
    int id_ = 0;
};

} // namespace Event
