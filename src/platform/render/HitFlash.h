#pragma once
#include "platform/core/Behaviour.h"

// The white flash of a fighter that was just struck; the front-end blends its figure toward white by
// strength(). Game time, so a paused level holds the flash.
class HitFlash : public Behaviour {
  public:
    static constexpr float duration = 0.15f;

    void flash();
    // 1 at the blow, falling to 0 after duration.
    float strength() const;

  private:
    float at_ = -1.0f;
};
