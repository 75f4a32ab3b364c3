#pragma once
#include "play/enemies/Enemy.h"

class SpriteRenderer;

// Dashes through the hero and throws ranged blasts from any distance.
class Tyrant : public Enemy {
  public:
    void control() override;
    void attack() override;
    void skill() override;
    void updatePosition() override;
    void hit(int _damage) override;
    void configure(EnemyParts& parts) override;

    void rangedBlast();
    void dashStrike();

  private:
    Routine dashEnd(float seconds);

    int rdSkill_ = 0;
    SpriteRenderer* meshRenderer_ = nullptr;
    Clip hit1_;
    Clip hit2_;
    Clip audioSkill1_;
    Clip audioSkill2_;
    Clip audioStart_;
};
