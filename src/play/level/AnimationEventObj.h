#pragma once
#include "platform/core/Behaviour.h"

// Lets an animation switch off its own state animator when it is over.
class AnimationEventObj : public Behaviour {
  public:
    void disableAnimator();
};
