#pragma once
#include "platform/core/Behaviour.h"

// A one-off impact effect: its object is deleted once the effect has played out.
class ImpactEffect : public Behaviour {
  public:
    float duration = 0.5f; // seconds the particles last

    void onEnable() override;
};
