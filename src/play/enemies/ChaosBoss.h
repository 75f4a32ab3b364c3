#pragma once
#include "play/enemies/Enemy.h"

// Decides like the shield boss with a shorter reach; its skill is a spell cast where it stands.
class ChaosBoss : public Enemy {
  public:
    static constexpr float skillReach = 7.0f;

    void control() override;
    void skill() override;
    void configure(EnemyParts& parts) override;

  private:
    Clip audioSkill_;
    int rdSkill_ = 0;
};
