#pragma once
#include "play/enemies/Enemy.h"

// Charges behind its shield from close and mid range.
class ShieldManBoss : public Enemy {
  public:
    // From distanceMax up to this distance it charges.
    static constexpr float chargeReach = 8.0f;

    void control() override;
    void skill() override;
    void die() override;
    void configure(EnemyParts& parts) override;

    GameObject* boxSkill() const { return boxSkill_; }
    Vec3 chargeTarget() const { return chargeTarget_; }

  private:
    GameObject* boxSkill_ = nullptr;
    Clip audioSkill_;
    Vec3 chargeTarget_ = Vec3::zero();
    int rdSkill_ = 0;
};
