#pragma once
#include "enemies/Enemies.h"

// Attacks in range and spits its skill from mid range.
class SwampBeast : public Enemies {
  public:
    Clip _audioSkill;

    static constexpr float skillReach = 6.0f;

    void control() override;
    void skill() override;
    void configure(EnemyParts& parts) override;
};
