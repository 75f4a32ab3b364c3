#pragma once
#include <cstdint>
#include <string>

#include "platform/core/Behaviour.h"
#include "platform/core/Vec3.h"

class ScoreEffect;

// The common base of the hero and every enemy: the fighting statistics and the two ways a fight ends
// for it. Derived classes decide what a hit and a death do.
class Person : public Behaviour {
  public:
    std::string _name;
    int32_t damage = 0;
    int32_t defend = 0;
    int32_t HP = 0; // current hit points
    int32_t EXP = 0;
    float speed = 0.0f;
    int32_t level = 0;
    bool isDie = false;
    // The rotation that turns the figure around (faces +x for enemies).
    Vec3 vectorMoveRotion{0.0f, 180.0f, 0.0f};
    ScoreEffect* hitEffect = nullptr;    // white damage numbers
    ScoreEffect* oneHitEffect = nullptr; // red damage numbers (heavy / critical hits)
    int32_t damageHit = 0;               // damage of the last hit taken
    int32_t rdOneHit = 0;                // the last random roll of a hit

    virtual void hit(int _damage) = 0;
    virtual void die() = 0;

    // Damage left after defence: a heavy hit is 1.5 times the blow; never below 1.
    static int32_t damageAfterDefend(int blow, int32_t defence, bool heavy);
};
