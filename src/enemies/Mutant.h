/*
 * Declares an enemy that pairs its attack with a MutantShot, using a private routine for the
 * delayed shot.
 */
#pragma once
#include "enemies/Enemies.h"

class MutantShot;

// Attacks and then fires its projectile.
class Mutant : public Enemies {
  public:
    MutantShot* objSkill = nullptr;

    static constexpr float shotDelay = 0.5f;

    void attack() override;
    void configure(EnemyParts& parts) override;

  private:
    Routine fireLater();
};
