/*
 * Ties one tree node to its saved skill. SkillTreeManager calls init(), which looks up the save
 * entry by code and draws the node; later setUI() calls redraw from that same entry, and presses
 * pass it back to the manager. Until init() has found an entry, drawing and pressing do nothing.
 */
#include "ui/skills/SkillSlotUI.h"

#include "model/holder/DataHolder.h"
#include "model/progression/SkillData.h"
#include "platform/core/Log.h"
#include "platform/ui/Image.h"
#include "ui/skills/LineSkillUI.h"
#include "ui/skills/SkillTreeManager.h"

void SkillSlotUI::init(SkillTreeManager* stm) {
    manager_ = stm;
    DataHolder* holder = DataHolder::current();
    skillSave_ = holder != nullptr && holder->skillData() ? holder->skillData()->getASkill(code_) : nullptr;
    if (skillSave_ == nullptr) {
        Log::error("SkillData: no entry for skill node " + code_);
        return;
    }
    if (code_ == basicAttack) skillSave_->unlockNextSkill();
    setUI();
}

void SkillSlotUI::setUI() {
    if (skillSave_ == nullptr) return;
    if (!skillSave_->canUpgrade()) {
        if (parts_.icon != nullptr) parts_.icon->setColor({0.3f, 0.3f, 0.3f, 1.0f});
        return;
    }
    if (parts_.icon != nullptr) parts_.icon->setColor(Color::white());
    // A node that can be upgraded but is still at level 0 turns white, yet lights no lines.
    if (skillSave_->level <= 0) return;
    DataHolder* holder = DataHolder::current();
    if (holder == nullptr || !holder->skillData()) return;
    for (LineSkillUI* l : parts_.line) {
        const SkillSave* next = l != nullptr ? holder->skillData()->getASkill(l->nextSkill()) : nullptr;
        // Lines are only ever lit here; nothing in this method darkens one again.
        if (next != nullptr && next->level > 0) l->show();
    }
}

void SkillSlotUI::onClick() {
    if (manager_ != nullptr && skillSave_ != nullptr) manager_->onClick(skillSave_);
}

LineSkillUI* SkillSlotUI::getLine(const std::string& nextCode) const {
    for (LineSkillUI* l : parts_.line)
        if (l != nullptr && l->nextSkill() == nextCode) return l;
    return nullptr;
}

void SkillSlotUI::start() {
    // Selecting goes through the manager, so it takes effect only if init() ran before start().
    if (code_ == basicAttack) onClick();
}
