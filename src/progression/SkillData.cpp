/*
 * Answers questions about the player's skills by joining two sources: the saved entry gives the
 * level, and the definition table gives the value at that level. Level 0 counts as not learned
 * throughout. Lookups that fail yield 0 or null instead of stopping the game.
 */
#include "progression/SkillData.h"

#include "data/DataHolder.h"
#include "platform/core/Log.h"
#include "progression/SkillDefine.h"

// Resets the entries already in the list and adds none, so the list must be filled beforehand.
// Codes not named here share the last branch.
void SkillData::initFirstTime() {
    for (SkillSave& save : skillSaves) {
        if (save.code == "NORMAL-ATK") {
            save.level = 1;
            save.conditions = {1, 1, 1};
        } else if (save.code == "TORNADO") {
            save.level = 0;
            save.conditions = {1, 0, 1};
        } else {
            save.level = 0;
            save.conditions = {0, 0, 1};
        }
    }
}

// Returns a pointer to the stored entry itself, so changes made through it change the save data.
// If a code occurs twice, the first entry wins.
SkillSave* SkillData::getASkill(const std::string& code) {
    for (SkillSave& save : skillSaves)
        if (save.code == code) return &save;
    return nullptr;
}

bool SkillData::isLearedSkill(const std::string& code) {
    const SkillSave* save = getASkill(code);
    return save != nullptr && save->level > 0;
}

namespace {
const SkillDefine* skillDefine() {
    DataHolder* holder = DataHolder::Instance();
    return holder != nullptr ? holder->skillDefine.get() : nullptr;
}
} // namespace

int SkillData::getDamageAskill(const std::string& code) {
    const SkillSave* save = getASkill(code);
    if (save == nullptr) {
        Log::error("SkillData: no entry for skill " + code);
        return 0;
    }
    // Checked before the definitions are consulted, so an unlearned skill gives 0 without logging
    // an error.
    if (save->level == 0) return 0;
    const SkillDefine* define = skillDefine();
    const SkillActive* active = define != nullptr ? define->getActive(code) : nullptr;
    if (active == nullptr) {
        Log::error("SkillDefine: no active skill " + code);
        return 0;
    }
    return active->getDamage(save->level);
}

int SkillData::getEffectASkill(const std::string& code) {
    const SkillSave* save = getASkill(code);
    if (save == nullptr) {
        Log::error("SkillData: no entry for skill " + code);
        return 0;
    }
    if (save->level == 0) return 0;
    // A missing holder or table ends in the same logged error as a missing passive skill.
    const SkillDefine* define = skillDefine();
    const SkillPassive* passive = define != nullptr ? define->getPassive(code) : nullptr;
    if (passive == nullptr) {
        Log::error("SkillDefine: no passive skill " + code);
        return 0;
    }
    return passive->getEffectValue(save->level);
}
