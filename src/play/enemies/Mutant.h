#pragma once
#include "play/enemies/Enemy.h"

class MutantShot;

// Attacks and then fires its projectile.
class Mutant : public Enemy {
  public:
    MutantShot* objSkill = nullptr;

    static constexpr float shotDelay = 0.5f;

    void attack() override;
    void configure(EnemyParts& parts) override;

  private:
    Routine fireLater();
};
