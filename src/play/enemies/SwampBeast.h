#pragma once
#include "play/enemies/Enemy.h"

// Attacks in range and spits its skill from mid range.
class SwampBeast : public Enemy {
  public:
    static constexpr float skillReach = 6.0f;

    void control() override;
    void skill() override;
    void configure(EnemyParts& parts) override;

  private:
    Clip audioSkill_;
};
