#pragma once
#include "platform/core/Behaviour.h"
#include "ui/events/GiftSlotUI.h"

class Button;
class GameObject;
class Text;

namespace Event {

// One growth gift: the player level that opens it, its reward, and the collect button, usable while
// the gift can be collected.
class GiftGrown : public Behaviour {
  public:
    struct Parts {
        Text* txtLevel = nullptr;
        GiftSlotUI gift;
        Button* rewardBtn = nullptr;
        GameObject* collected = nullptr;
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

} // namespace Event
