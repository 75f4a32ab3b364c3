#pragma once
#include "platform/core/Behaviour.h"

class Animator;

// Animation-event target on effect objects: hides the object or stops its animator when told.
class AnimationsControl : public Behaviour {
  public:
    bool getComponentAnimator = false; // cache the object's animator when started
    Animator* animator = nullptr;

    void start() override;
    void disableObj();
    void disableAnimator();
};
