#pragma once
#include "play/enemies/Enemy.h"

// Thrusts, spins through the hero and calls lightning; leaps in with its skill from mid range.
class SpearKnight : public Enemy {
  public:
    void control() override;
    void skill() override;
    void configure(EnemyParts& parts) override;

    void thrust();
    void spinDash();
    void lightning();

    GameObject* boxNormal() const { return boxNormal_; }
    GameObject* boxRotation() const { return boxRotation_; }

  private:
    // Makes box the attack box the clips' events show, hiding the one it replaces.
    void useBox(GameObject* box);
    Routine turnAround(float seconds);

    int rdA_ = 0;
    GameObject* boxNormal_ = nullptr;
    GameObject* boxRotation_ = nullptr;
    Clip audioRotation_;
    Clip audioLightning_;
    Clip audioSkill_;
};
