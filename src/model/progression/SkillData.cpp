/*
 * Keeps the progress entry of each skill and answers what a learned skill is worth. A lookup goes
 * from the code to the save entry, from there to the level, and then to the definition that holds
 * the value for that level. The entries must already be in skillSaves, as nothing here adds one.
 */
#include "model/progression/SkillData.h"

#include "model/data/Records.h"
#include "model/progression/SkillDefine.h"
#include "platform/core/Log.h"

// The three conditions are, in order: opened by a previous skill, player level reached, and not
// locked by another line of its fork. SkillSave::canUpgrade wants all three at 1, so the spin
// still waits for the player level, and the others also for their predecessor.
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

// The pointer leads into the vector, so changes through it reach the record, and it becomes
// invalid if skillSaves is resized. With a duplicate code the first entry wins.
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
    const Records::Parts* records = Records::current();
    return records != nullptr ? records->skillDefine : nullptr;
}
} // namespace

namespace {
// A learned skill's value at its level, read from its definition; 0 (and a log line) when the save
// or the definition is missing.
template <class Lookup, class Value>
int learnedValue(const SkillSave* save, const std::string& code, const char* kind, Lookup lookup,
                 Value value) {
    if (save == nullptr) {
        Log::error("SkillData: no entry for skill " + code);
        return 0;
    }
    // Tested before the definition is looked up, so an unlearned skill gives 0 without a log line
    // even if its definition is missing.
    if (save->level == 0) return 0;
    const SkillDefine* define = skillDefine();
    const auto* skill = define != nullptr ? lookup(*define) : nullptr;
    if (skill == nullptr) {
        Log::error(std::string("SkillDefine: no ") + kind + " skill " + code);
        return 0;
    }
    return value(*skill, save->level);
}
} // namespace

// Differs from getEffectASkill only in the two lambdas: one picks the active or passive list, the
// other reads the value. A passive code passed here is therefore logged as missing once it is
// learned.
int SkillData::getDamageAskill(const std::string& code) {
    return learnedValue(
        getASkill(code), code, "active", [&](const SkillDefine& d) { return d.getActive(code); },
        [](const SkillActive& s, int level) { return s.getDamage(level); });
}

int SkillData::getEffectASkill(const std::string& code) {
    return learnedValue(
        getASkill(code), code, "passive", [&](const SkillDefine& d) { return d.getPassive(code); },
        [](const SkillPassive& s, int level) { return s.getEffectValue(level); });
}
