#pragma once
#include <string>
#include <vector>

#include "model/progression/SkillActive.h"
#include "model/progression/SkillPassive.h"

// The skill tree's definitions (read-only design table, assets/data/SkillDefine.json).
class SkillDefine {
  public:
    std::vector<SkillPassive> skillPassives;
    std::vector<SkillActive> skillActives;

    void fields(RecordFields& f) {
        f("skillPassives", skillPassives);
        f("skillActives", skillActives);
    }

    void load();

    // The first passive with that code, else the first active, else none.
    const Skill* getSkill(const std::string& code) const;
    const SkillActive* getActive(const std::string& code) const;
    const SkillPassive* getPassive(const std::string& code) const;
};
