#pragma once
#include "platform/core/Behaviour.h"

class Enemies;

// The shield charge's hit box: a third of the boss's damage and a push.
class ShieldManBox : public Behaviour {
  public:
    Enemies* parrent = nullptr;

    void onTriggerEnter2D(Collider2D& other) override;
};
