#include "ui/menu/SkillNotifier.h"

#include "model/data/DataHolder.h"
#include "model/progression/SkillData.h"

Current<SkillNotifier> SkillNotifier::instance_;

SkillNotifier* SkillNotifier::Instance() {
    return instance_.get();
}

void SkillNotifier::start() {
    DataHolder* holder = DataHolder::Instance();
    if (holder != nullptr && holder->skillData) {
        for (SkillSave& skill : holder->skillData->skillSaves)
            skill.calCondition();
        holder->skillData->save();
    }
    setUI();
}

void SkillNotifier::setUI() {
    counter = 0;
    DataHolder* holder = DataHolder::Instance();
    if (holder != nullptr && holder->skillData) {
        for (const SkillSave& skill : holder->skillData->skillSaves)
            if (skill.canUpgradeGold() || skill.canUpgradeRuby()) counter += 1;
    }
    showRedNote();
}
