#pragma once
#include <cstdint>
#include <string>
#include <utility>

#include "platform/core/Behaviour.h"
#include "platform/core/Vec3.h"

class ScoreEffect;

// The common base of the hero and every enemy: the fighting statistics and the two ways a fight ends
// for it. Derived classes decide what a hit and a death do.
class Person : public Behaviour {
  public:
    const std::string& name() const { return name_; }
    int32_t hp() const { return hp_; } // current hit points
    int32_t damage() const { return damage_; }
    int32_t defence() const { return defence_; }
    int32_t exp() const { return exp_; }
    float speed() const { return speed_; }
    int32_t level() const { return level_; }
    bool isDead() const { return dead_; }
    const Vec3& turnRotation() const { return turnRotation_; }
    ScoreEffect* hitEffect() const { return hitEffect_; }
    ScoreEffect* oneHitEffect() const { return oneHitEffect_; }
    int32_t damageHit() const { return damageHit_; }     // damage of the last hit taken
    int32_t lastHitRoll() const { return lastHitRoll_; } // the last random roll of a hit

    // Set from the authored content and the level controller as the figure is made and placed.
    void setName(std::string name) { name_ = std::move(name); }
    void setLevel(int32_t level) { level_ = level; }
    void setDamage(int32_t damage) { damage_ = damage; }
    // Only fixtures call these two: a fight with known numbers, a figure placed but not started.
    void setDefence(int32_t defence) { defence_ = defence; }
    void setSpeed(float speed) { speed_ = speed; }
    // The level end brings a fallen hero back with part of its health; the bench keeps figures alive.
    void setHp(int32_t hp) { hp_ = hp; }
    void setHitEffects(ScoreEffect* white, ScoreEffect* red) {
        hitEffect_ = white;
        oneHitEffect_ = red;
    }

    virtual void hit(int _damage) = 0;
    virtual void die() = 0;

    // Damage left after defence: a heavy hit is 1.5 times the blow; never below 1.
    static int32_t damageAfterDefend(int blow, int32_t defence, bool heavy);

  protected:
    std::string name_;
    int32_t damage_ = 0;
    int32_t defence_ = 0;
    int32_t hp_ = 0;
    int32_t exp_ = 0;
    float speed_ = 0.0f;
    int32_t level_ = 0;
    bool dead_ = false;
    // The rotation that turns the figure around (faces +x for enemies).
    Vec3 turnRotation_{0.0f, 180.0f, 0.0f};
    ScoreEffect* hitEffect_ = nullptr;    // white damage numbers
    ScoreEffect* oneHitEffect_ = nullptr; // red damage numbers (heavy / critical hits)
    int32_t damageHit_ = 0;
    int32_t lastHitRoll_ = 0;
};
