#pragma once
#include "play/enemies/Enemy.h"

class BoxCollider2D;
class WorldSprite;

// The strongest boss: punches, and every third attack an explosive punch or a laser; energy circles
// from mid range. Its attacks use its authored damage, not the scaled one.
class Warlord : public Enemy {
  public:
    int count = 0; // attacks since the last special
    int rdAction = 0;
    WorldSprite* mesh = nullptr;
    int damageBefore = 0; // its own base damage, taken when the object is made
    GameObject* boxSkillCircle = nullptr;
    BoxCollider2D* box = nullptr;
    Clip audioExplosive;
    Clip audioLaser;
    Clip audioCircle;
    Clip hit1;
    Clip hit2;

    static constexpr Vec3 laserBox{28.0f, 3.0f, 1.0f};
    static constexpr Vec3 explosiveBox{20.0f, 3.0f, 1.0f};

    void control() override;
    void attack() override;
    void hit(int _damage) override;
    void die() override;
    void configure(EnemyParts& parts) override;

    void laser();
    void explosivePunch();
    void energyCircle();
    void punchBase();

  private:
    Routine circleRoutine();
    Vec3 punchBox_ = Vec3::one(); // the authored punch box
};
