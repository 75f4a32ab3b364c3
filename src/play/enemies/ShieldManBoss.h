#pragma once
#include "play/enemies/Enemy.h"

// Charges behind its shield from close and mid range.
class ShieldManBoss : public Enemy {
  public:
    GameObject* boxSkill = nullptr;
    Clip _audioSkill;
    Vec3 pos = Vec3::zero(); // charge target
    int rdSkill = 0;

    // From distanceMax up to this distance it charges.
    static constexpr float chargeReach = 8.0f;

    void control() override;
    void skill() override;
    void die() override;
    void configure(EnemyParts& parts) override;
};
