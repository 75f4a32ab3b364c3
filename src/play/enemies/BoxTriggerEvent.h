#pragma once
#include "platform/core/Behaviour.h"

class Enemy;

// On an enemy's attack box: the hero walking into it takes the blow.
class BoxTriggerEvent : public Behaviour {
  public:
    Enemy* parent = nullptr;
    bool is_Skill = false; // a skill box also pushes the hero away

    void onTriggerEnter2D(Collider2D& other) override;
};
