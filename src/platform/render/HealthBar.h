#pragma once
#include <cstdint>

#include "platform/core/Behaviour.h"

// The small health bar over a foe: hidden until its first wound and again once it falls. The front-end
// draws it at height units above the object's feet.
class HealthBar : public Behaviour {
  public:
    // Full health again for a fighter entering the level.
    void reset(int32_t fullHealth, bool boss);
    void setHealth(int32_t hp);
    void hide() { shown_ = false; }

    bool shown() const { return shown_; }
    bool boss() const { return boss_; }
    // The part of full health left, in [0, 1].
    float fraction() const { return fraction_; }
    float height() const { return height_; }
    void setHeight(float units) { height_ = units; }

  private:
    int32_t full_ = 0;
    float fraction_ = 1.0f;
    float height_ = 2.2f;
    bool shown_ = false;
    bool boss_ = false;
};
