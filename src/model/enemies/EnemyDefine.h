#pragma once
#include <string>

#include "platform/store/RecordJson.h"

// One enemy kind's statistics at level 0 and how they grow per enemy level.
class EnemyDefine {
  public:
    std::string _name; // kind key; the code of the enemy objects of this kind
    int hp = 0;
    int damage = 0;
    int defense = 0;
    int exp = 0;
    float speed = 0.0f;    // seconds of travel per unit of distance (larger is slower)
    float increase = 1.0f; // growth factor per enemy level

    void fields(RecordFields& f) {
        f("_name", _name);
        f("hp", hp);
        f("damage", damage);
        f("defense", defense);
        f("exp", exp);
        f("speed", speed);
        f("increase", increase);
    }

    // Experience paid at that enemy level: exp grown by increase per level, truncated.
    int getExp(int level) const;
    // Any stat grown the same way: value x increase^level, truncated, stopping at the 32-bit range.
    int grow(int value, int level) const;
    // A stat as the enemy plays it: grown to its level, then the difficulty's share on top (0 easy,
    // 1 normal, 2 hard). Speed never scales.
    int atDifficulty(int value, int level, int difficult) const;
    // Experience one kill of this kind pays at that level and difficulty, with the "ADD-EXP" percent.
    int killExp(int level, int difficult, int bonusPercent) const;
    // An enemy's experience with the "ADD-EXP" percent added (integer division).
    static int withExpBonus(int exp, int bonusPercent);
};
