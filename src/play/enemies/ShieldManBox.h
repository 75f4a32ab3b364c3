#pragma once
#include "platform/core/Behaviour.h"

class Enemy;

// The shield charge's hit box: a third of the boss's damage and a push.
class ShieldManBox : public Behaviour {
  public:
    Enemy* parent = nullptr;

    void onTriggerEnter2D(Collider2D& other) override;
};
