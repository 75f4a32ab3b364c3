#pragma once
#include "play/enemies/Enemy.h"

// Alternates between two attack variants at random.
class Automaton : public Enemy {
  public:
    void attack() override;
    void hit(int _damage) override;
    void configure(EnemyParts& parts) override;

    void att1();
    void att2();

  private:
    int rdAction_ = 0;
    Clip audioSkill_;
    Clip audioImpact_;
};
