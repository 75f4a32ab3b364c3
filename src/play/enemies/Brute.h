#pragma once
#include "play/enemies/Enemy.h"

class SpriteRenderer;

// A heavy that swings in front of the hero and stands behind it otherwise.
class Brute : public Enemy {
  public:
    void attack() override;
    void hit(int _damage) override;
    void idle() override;
    void skill() override;
    void configure(EnemyParts& parts) override;

  private:
    SpriteRenderer* mesh_ = nullptr;
};
