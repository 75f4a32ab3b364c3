#pragma once
#include <string>
#include <vector>

#include "model/progression/AddType.h"
#include "model/progression/Skill.h"

// A skill that works by itself: an effect in percent per skill level (index = level).
class SkillPassive : public Skill {
  public:
    std::vector<int> effectValue;
    AddType addType = AddType::HP;
    std::string specialDetail;

    void fields(RecordFields& f) {
        Skill::fields(f);
        f("effectValue", effectValue);
        f("addType", addType);
        f("specialDetail", specialDetail);
    }

    // 0 (and a logged error) for a level the table does not cover.
    int getEffectValue(int level) const;
    std::string getDetailSkill(int level) const override;
};
