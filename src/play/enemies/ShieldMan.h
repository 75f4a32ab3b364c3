#pragma once
#include "play/enemies/Enemy.h"

// An ordinary shield bearer with a skill box of its own.
class ShieldMan : public Enemy {
  public:
    void die() override;
    void configure(EnemyParts& parts) override;

    GameObject* boxSkill() const { return boxSkill_; }

  private:
    GameObject* boxSkill_ = nullptr;
};
