/*
 * Counts the skills that can be bought and shows the badge for them. start() recalculates the
 * conditions and saves them before setUI() counts; setUI() alone uses the conditions as they
 * stand.
 */
#include "ui/SkillNotifer.h"

#include "data/DataHolder.h"
#include "progression/SkillData.h"

SceneInstance<SkillNotifer> SkillNotifer::instance_;

SkillNotifer* SkillNotifer::Instance() {
    return instance_.get();
}

void SkillNotifer::start() {
    DataHolder* holder = DataHolder::Instance();
    if (holder != nullptr && holder->skillData) {
        for (SkillSave& skill : holder->skillData->skillSaves)
            skill.calCondition();
        holder->skillData->save();
    }
    setUI();
}

void SkillNotifer::setUI() {
    counter = 0;
    DataHolder* holder = DataHolder::Instance();
    if (holder != nullptr && holder->skillData) {
        // A skill that both gold and ruby can buy still counts once.
        for (const SkillSave& skill : holder->skillData->skillSaves)
            if (skill.canUpgradeGold() || skill.canUpgradeRuby()) counter += 1;
    }
    showRedNote();
}
