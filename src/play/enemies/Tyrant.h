#pragma once
#include "play/enemies/Enemy.h"

class WorldSprite;

// Dashes through the hero and throws ranged blasts from any distance.
class Tyrant : public Enemy {
  public:
    int rdSkill = 0;
    WorldSprite* _meshRenderer = nullptr;
    Clip hit1;
    Clip hit2;
    Clip audioSkill_1;
    Clip audioSkill_2;
    Clip audioStart;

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
};
