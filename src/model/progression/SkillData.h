#pragma once
#include <string>
#include <vector>

#include "model/data/DataModel.h"
#include "model/progression/SkillSave.h"

// The player's skill tree progress. The entry list is authored (assets/data/SkillData.json).
class SkillData : public DataModel {
  public:
    std::vector<SkillSave> skillSaves;

    std::string typeName() const override { return "SkillData"; }
    void fields(RecordFields& f) override { f("skillSaves", skillSaves); }
    // Resets the authored entries: the basic attack learned, the spin opened, the rest closed.
    void initFirstTime() override;

    SkillSave* getASkill(const std::string& code);
    bool isLearedSkill(const std::string& code);
    // 0 for an unlearned skill, and (logged) for a code missing from the record or the definitions.
    int getDamageAskill(const std::string& code);
    int getEffectASkill(const std::string& code);
};
