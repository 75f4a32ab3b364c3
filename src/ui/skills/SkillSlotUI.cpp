#include "ui/skills/SkillSlotUI.h"

#include "model/holder/DataHolder.h"
#include "platform/core/Log.h"
#include "platform/ui/Image.h"
#include "ui/skills/LineSkillUI.h"
#include "model/progression/SkillData.h"
#include "ui/skills/SkillTreeManager.h"

void SkillSlotUI::init(SkillTreeManager* stm) {
    STM = stm;
    DataHolder* holder = DataHolder::current();
    skillSave = holder != nullptr && holder->skillData() ? holder->skillData()->getASkill(code) : nullptr;
    if (skillSave == nullptr) {
        Log::error("SkillData: no entry for skill node " + code);
        return;
    }
    if (code == basicAttack) skillSave->unlockNextSkill();
    setUI();
}

void SkillSlotUI::setUI() {
    if (skillSave == nullptr) return;
    if (!skillSave->canUpgrade()) {
        if (icon != nullptr) icon->setColor({0.3f, 0.3f, 0.3f, 1.0f});
        return;
    }
    if (icon != nullptr) icon->setColor(Color::white());
    if (skillSave->level <= 0) return;
    DataHolder* holder = DataHolder::current();
    if (holder == nullptr || !holder->skillData()) return;
    for (LineSkillUI* l : line) {
        const SkillSave* next = l != nullptr ? holder->skillData()->getASkill(l->nextSkill) : nullptr;
        if (next != nullptr && next->level > 0) l->show();
    }
}

void SkillSlotUI::onClick() {
    if (STM != nullptr && skillSave != nullptr) STM->onClick(skillSave);
}

LineSkillUI* SkillSlotUI::getLine(const std::string& nextCode) const {
    for (LineSkillUI* l : line)
        if (l != nullptr && l->nextSkill == nextCode) return l;
    return nullptr;
}

void SkillSlotUI::start() {
    if (code == basicAttack) onClick();
}
