#pragma once
#include "play/enemies/Enemy.h"

class BoxCollider2D;
class SpriteRenderer;

// The strongest boss: punches, and every third attack an explosive punch or a laser; energy circles
// from mid range. Its attacks use its authored damage, not the scaled one.
class Warlord : public Enemy {
  public:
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

    int count() const { return count_; }
    int authoredDamage() const { return authoredDamage_; }
    GameObject* boxSkillCircle() const { return boxSkillCircle_; }
    BoxCollider2D* box() const { return box_; }

  private:
    Routine circleRoutine();

    int count_ = 0; // attacks since the last special
    int rdAction_ = 0;
    SpriteRenderer* mesh_ = nullptr;
    int authoredDamage_ = 0; // its own base damage, taken when the object is made
    GameObject* boxSkillCircle_ = nullptr;
    BoxCollider2D* box_ = nullptr;
    Clip audioExplosive_;
    Clip audioLaser_;
    Clip audioCircle_;
    Clip hit1_;
    Clip hit2_;
    Vec3 punchBox_ = Vec3::one(); // the authored punch box
};
