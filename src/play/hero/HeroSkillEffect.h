#pragma once
#include "platform/core/Behaviour.h"

// On a skill's attack object: each time the object is shown it hides itself again after showTime
// seconds of game time, so the attack lasts as long as its clip. A flying blast under it that came back
// while it was still shown is armed again when it hides.
class HeroSkillEffect : public Behaviour {
  public:
    HeroSkillEffect() = default;
    explicit HeroSkillEffect(float seconds) : showTime_(seconds) {}

    float showTime() const { return showTime_; }

    void onEnable() override;
    void onDisable() override;

  private:
    float showTime_ = 1.0f;
};
