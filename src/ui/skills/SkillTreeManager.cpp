/*
 * Drives the skill screen from one selection, curSkill with its definition sk. Enabling the screen
 * recalculates the skills' conditions and initialises the nodes; a node press lands in onClick(),
 * which fills the detail panel. A purchase runs from requestSkillUpgrade(), possibly pausing at
 * the fork warning, to upgradeSkill(), and then setUI() redraws the nodes and the panel.
 */
#include "ui/skills/SkillTreeManager.h"

#include <string>

#include "model/data/TextContent.h"
#include "model/holder/DataHolder.h"
#include "model/progression/SkillActive.h"
#include "model/progression/SkillData.h"
#include "model/progression/SkillDefine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "ui/popups/NotificationPopup.h"
#include "ui/skills/SkillSlotUI.h"

namespace {
void setShown(const Behaviour* widget, bool shown) {
    if (widget != nullptr) widget->gameObject().setActive(shown);
}
void setText(Text* text, const std::string& value) {
    if (text != nullptr) text->setText(value);
}
} // namespace

void SkillTreeManager::onEnable() {
    if (parts_.restoreBtn != nullptr) parts_.restoreBtn->gameObject().setActive(false);
    init();
    // Reopened on an earlier choice: its texts may be out of date (a level gained, a fork taken).
    if (curSkill != nullptr) onClick(curSkill);
}

void SkillTreeManager::init() {
    DataHolder* holder = DataHolder::current();
    if (holder == nullptr || !holder->skillData()) return;
    // Conditions are recalculated before the nodes are initialised, because a node picks its
    // colour from canUpgrade() as it initialises.
    for (SkillSave& skill : holder->skillData()->skillSaves)
        skill.calCondition();
    holder->skillData()->save();
    for (SkillSlotUI* node : parts_.skillSlotUIs)
        if (node != nullptr) node->init(this);
}

// Also serves as the panel's refresh: onEnable() and setUI() call it again with the current
// selection. When the definition is missing it returns before touching curSkill or sk, so the two
// keep describing the same skill.
void SkillTreeManager::onClick(SkillSave* skill) {
    DataHolder* holder = DataHolder::current();
    if (skill == nullptr || holder == nullptr || !holder->skillDefine()) return;
    const Skill* define = holder->skillDefine()->getSkill(skill->code);
    if (define == nullptr) {
        Log::error("SkillDefine: no skill " + skill->code);
        return;
    }
    curSkill = skill;
    sk = define;
    if (parts_.iconPreview != nullptr) parts_.iconPreview->setSprite(sk->icon);
    setText(parts_.name, sk->name);
    setText(parts_.level, curSkill->getLevelString());
    std::string detail = sk->des + "\n" + sk->getDetailSkill(curSkill->level);
    setText(parts_.goldCost, std::to_string(sk->getGoldNextLevel(curSkill->level)));
    setText(parts_.rubyCost, std::to_string(sk->getRubyNextLevel(curSkill->level)));
    // Only active skills have a cooldown, and it is added as a last line of the description.
    if (const auto* active = dynamic_cast<const SkillActive*>(sk))
        detail += "\n" + active->getCoolDown(curSkill->level);
    setText(parts_.des, detail);
    if (curSkill->canUpgrade()) {
        // Level 10 is the cap: at 9 both buy buttons show, at 10 both are hidden and no
        // requirement text takes their place.
        const bool more = curSkill->level < 10;
        setShown(parts_.upGold, more);
        setShown(parts_.upRuby, more);
        setShown(parts_.lvlReq, false);
    } else {
        setShown(parts_.upGold, false);
        setShown(parts_.upRuby, false);
        setShown(parts_.lvlReq, true);
        setText(parts_.lvlReq, curSkill->getConditionMessage());
    }
    setSkillNode(curSkill->level);
}

void SkillTreeManager::requestSkillUpgrade(int type) {
    if (curSkill == nullptr || sk == nullptr) return;
    // Stored before the warning can interrupt, since upgradeSkill() takes no argument and reads
    // the currency from here when it is called later.
    typeUpgrade = type;
    // The warning applies only to a skill with group members that is still at level 0; from level
    // 1 on, or with no warning object wired, the purchase goes straight through.
    if (!sk->inGroupSkills.empty() && curSkill->level == 0 && parts_.warningSkillLine != nullptr) {
        parts_.warningSkillLine->setActive(true);
        return;
    }
    upgradeSkill();
}

void SkillTreeManager::upgradeSkill() {
    if (curSkill == nullptr) return;
    if (Outcome<> upgraded = curSkill->upgrade(typeUpgrade); !upgraded) showRefusal(upgraded.error());
    // Runs after a refusal too, so nodes and panel show the skill's current state either way.
    setUI();
}

void SkillTreeManager::showRefusal(Refusal refusal) {
    const bool gold = refusal == Refusal::NotEnoughGold;
    // Only a shortage of gold or ruby is shown to the player; other refusals go to the log.
    if (!gold && refusal != Refusal::NotEnoughRuby) {
        Log::error("skill upgrade refused: " + std::string(refusalCode(refusal)));
        return;
    }
    if (NotificationPopup::current() == nullptr || sk == nullptr || curSkill == nullptr) return;
    const int price = gold ? sk->getGoldNextLevel(curSkill->level) : sk->getRubyNextLevel(curSkill->level);
    NotificationPopup::current()->onShow(TextContent::rubyNotEnough, std::to_string(price),
                                         gold ? "icon/gold" : "icon/ruby");
}

void SkillTreeManager::setUI() {
    for (SkillSlotUI* node : parts_.skillSlotUIs)
        if (node != nullptr) node->setUI();
    if (curSkill != nullptr) onClick(curSkill);
}

void SkillTreeManager::setSkillNode(int lvl) {
    // Pips count from 0, so level 3 lights indices 0, 1 and 2 and switches the rest off.
    for (size_t i = 0; i < parts_.skillLevelNode.size(); ++i)
        if (parts_.skillLevelNode[i] != nullptr)
            parts_.skillLevelNode[i]->setActive(static_cast<int>(i) < lvl);
}
