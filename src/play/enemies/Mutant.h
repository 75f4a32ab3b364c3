#pragma once
#include "play/enemies/Enemy.h"

class MutantShot;

// Attacks and then fires its projectile.
class Mutant : public Enemy {
  public:
    static constexpr float shotDelay = 0.5f;

    void attack() override;
    void configure(EnemyParts& parts) override;

    MutantShot* objSkill() const { return objSkill_; }

  private:
    Routine fireLater();
    MutantShot* objSkill_ = nullptr;
};
