#pragma once
#include "play/enemies/Enemy.h"

// An ordinary shield bearer with a skill box of its own.
class ShieldMan : public Enemy {
  public:
    GameObject* boxSkill = nullptr;

    void die() override;
    void configure(EnemyParts& parts) override;
};
