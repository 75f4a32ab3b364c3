#pragma once
#include <functional>

#include "platform/core/Behaviour.h"

// A control that acts while it is held (jump, attack): calls onDown when a press begins on its rect and
// onUp when that press is released, wherever the finger is then.
class TouchHold : public Behaviour {
  public:
    std::function<void()> onDown;
    std::function<void()> onUp;

    void update() override;
    void onDisable() override;
    bool held() const { return held_; }

  private:
    bool held_ = false;
};
