#pragma once
#include "enemies/Enemies.h"

// An ordinary shield bearer with a skill box of its own.
class ShieldMan : public Enemies {
  public:
    GameObject* boxSkill = nullptr;

    void die() override;
    void configure(EnemyParts& parts) override;
};
