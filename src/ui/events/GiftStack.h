#pragma once
#include <vector>

#include "platform/core/Behaviour.h"
#include "ui/events/GiftSlotUI.h"

class Button;
class GameObject;
class IAPStackGift;
class Text;

// One VIP tier in the row of all tiers: its threshold, its gifts and the collect button; collecting
// redraws the purchase panel above the row.
class GiftStack : public Behaviour {
  public:
    struct Parts {
        Text* name = nullptr;
        Text* threshold = nullptr;
        std::vector<GiftSlotUI> gifts;
        Button* rewardBtn = nullptr;
        GameObject* collected = nullptr;
        IAPStackGift* iapSG = nullptr;
    };

    void wire(const Parts& parts, int id) {
        parts_ = parts;
        id_ = id;
    }
    const Parts& parts() const { return parts_; }
    int id() const { return id_; }

    void onEnable() override { setUI(); }
    void setUI();
    void collect();

  private:
    Parts parts_;
    int id_ = 0;
};
