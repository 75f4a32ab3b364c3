#pragma once
#include "play/enemies/Enemy.h"

class WorldSprite;

// A heavy that swings in front of the hero and stands behind it otherwise.
class Brute : public Enemy {
  public:
    void attack() override;
    void hit(int _damage) override;
    void idle() override;
    void skill() override;
    void configure(EnemyParts& parts) override;

  private:
    WorldSprite* mesh_ = nullptr;
};
