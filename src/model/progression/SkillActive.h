#pragma once
#include <string>
#include <vector>

#include "model/progression/Skill.h"

// A skill used in a fight: damage and cool-down per skill level (index = level).
class SkillActive : public Skill {
  public:
    std::vector<int> damages;
    std::vector<int> coolDowns; // seconds

    void fields(RecordFields& f) {
        Skill::fields(f);
        f("damages", damages);
        f("coolDowns", coolDowns);
    }

    // 0 (and a logged error) for a level the table does not cover.
    int getDamage(int level) const;
    std::string getCoolDown(int level) const;
    std::string getDetailSkill(int level) const override;
};
