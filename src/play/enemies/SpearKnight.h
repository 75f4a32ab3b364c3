#pragma once
#include "play/enemies/Enemy.h"

// Thrusts, spins through the hero and calls lightning; leaps in with its skill from mid range.
class SpearKnight : public Enemy {
  public:
    int rdA = 0;
    GameObject* boxNormal = nullptr;
    GameObject* boxRotation = nullptr;
    Clip _audioRotation;
    Clip _audioLighting;
    Clip _audioSkill;

    void control() override;
    void skill() override;
    void configure(EnemyParts& parts) override;

    void thrust();
    void spinDash();
    void lightning();

  private:
    // Makes box the attack box the clips' events show, hiding the one it replaces.
    void useBox(GameObject* box);
    Routine turnAround(float seconds);
};
