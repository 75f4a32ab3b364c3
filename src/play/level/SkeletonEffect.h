#pragma once
#include <string>

#include "platform/core/Behaviour.h"

// A skeletal effect that plays its animation and hides itself when the animation sends "effect_done".
class SkeletonEffect : public Behaviour {
  public:
    static constexpr const char* doneEvent = "effect_done";

    std::string animationName;

    void awake() override;
    void playAnimation(bool loop);
};
