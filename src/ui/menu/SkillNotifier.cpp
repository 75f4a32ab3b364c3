/*
 * Counts the skills that can be bought now; one affordable in both gold and ruby still counts
 * once.
 */
#include "ui/menu/SkillNotifier.h"

#include "model/holder/DataHolder.h"
#include "model/progression/SkillData.h"

Current<SkillNotifier> SkillNotifier::current_;

SkillNotifier* SkillNotifier::current() {
    return current_.get();
}

void SkillNotifier::start() {
    DataHolder* holder = DataHolder::current();
    if (holder != nullptr && holder->skillData()) {
        // setUI() only reads the skills, so their conditions are recalculated and saved before it
        // counts. The loop takes references to change the stored records, not copies.
        for (SkillSave& skill : holder->skillData()->skillSaves)
            skill.calCondition();
        holder->skillData()->save();
    }
    setUI();
}

void SkillNotifier::setUI() {
    int counter = 0;
    DataHolder* holder = DataHolder::current();
    if (holder != nullptr && holder->skillData()) {
        for (const SkillSave& skill : holder->skillData()->skillSaves)
            if (skill.canUpgradeGold() || skill.canUpgradeRuby()) counter += 1;
    }
    showCount(counter);
}
