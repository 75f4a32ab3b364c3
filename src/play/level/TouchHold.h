#pragma once
#include <functional>

#include "platform/core/Behaviour.h"

// A control that acts while it is held (jump, attack): calls onDown when a press begins on its rect and
// onUp when that press is released, wherever the finger is then.
class TouchHold : public Behaviour {
  public:
    // What a press and its release do; set by the builder.
    struct Parts {
        std::function<void()> onDown;
        std::function<void()> onUp;
    };

    void wire(const Parts& parts) { parts_ = parts; }
    const Parts& parts() const { return parts_; }

    void update() override;
    void onDisable() override;
    bool held() const { return held_; }

  private:
    Parts parts_;
    bool held_ = false;
};
