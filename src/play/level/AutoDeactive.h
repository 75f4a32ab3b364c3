#pragma once
#include "platform/core/Behaviour.h"

// Hides its object when its animation says so.
class AutoDeactive : public Behaviour {
  public:
    void deactive();
};
