/*
 * Handles the upgrade of a single skill entry, from the test of its conditions to payment and the
 * effects on other entries. The entry stores only code, level and conditions, while prices and
 * links to other skills come from the definition found by code. upgrade pays first, then raises
 * the level, opens and locks neighbours on the first learning, saves, and finally recomputes the
 * player stats and announces the change.
 */
#include "model/progression/SkillSave.h"

#include "model/data/Announcements.h"
#include "model/data/Records.h"
#include "model/data/TutorialManager.h"
#include "model/progression/MissionData.h"
#include "model/progression/PlayerData.h"
#include "model/progression/SkillData.h"
#include "model/progression/SkillDefine.h"
#include "platform/core/Log.h"

namespace {
void announcePayment(Announcements::Payment payment) {
    Announcements::get().paid.emit(payment);
}
void announceSkillLearned() {
    Announcements::get().skillLearned.emit();
}

const PlayerData* player() {
    const Records::Parts* records = Records::current();
    return records != nullptr ? records->playerData : nullptr;
}
} // namespace

// Looks the definition up on each call and logs a failure, so callers only need to leave on null.
const Skill* SkillSave::definition() const {
    const Records::Parts* records = Records::current();
    const Skill* skill =
        records != nullptr && records->skillDefine ? records->skillDefine->getSkill(code) : nullptr;
    if (skill == nullptr) Log::error("SkillDefine: no skill " + code);
    return skill;
}

// Only ever sets the condition and does not clear it. It has to be called after the player level
// rises, since canUpgrade reads the stored flag and does not compare levels itself.
void SkillSave::calCondition() {
    const Skill* skill = definition();
    const PlayerData* p = player();
    if (skill != nullptr && p != nullptr && p->level() >= skill->levelReq) conditions[1] = 1;
}

bool SkillSave::canUpgrade() const {
    return conditions[0] == 1 && conditions[1] == 1 && conditions[2] == 1;
}

// The price test needs both halves: -1 stands for "no price" and would otherwise pass as
// affordable. A price of 0 is allowed.
bool SkillSave::canUpgradeGold() const {
    if (!canUpgrade() || level == Skill::maxLevel) return false;
    const Skill* skill = definition();
    const PlayerData* p = player();
    if (skill == nullptr || p == nullptr) return false;
    const int price = skill->getGoldNextLevel(level);
    return price >= 0 && price <= p->gold();
}

bool SkillSave::canUpgradeRuby() const {
    if (!canUpgrade() || level == Skill::maxLevel) return false;
    const Skill* skill = definition();
    const PlayerData* p = player();
    if (skill == nullptr || p == nullptr) return false;
    const int price = skill->getRubyNextLevel(level);
    return price >= 0 && price <= p->ruby();
}

// Type 0 pays with gold, any other value with ruby. The early exits return the same default
// outcome as a completed purchase, so a caller that must tell them apart has to compare the level.
// Only a failed payment returns its own refusal.
Outcome<> SkillSave::upgrade(int type) {
    if (TutorialManager::isTutorialing() || !canUpgrade() || level >= Skill::maxLevel) return {};
    const Skill* skill = definition();
    const Records::Parts* records = Records::current();
    if (skill == nullptr || records == nullptr || !records->playerData || !records->skillData) return {};
    const int price = type == 0 ? skill->getGoldNextLevel(level) : skill->getRubyNextLevel(level);
    // A broken price list must not turn the purchase into a gift.
    if (price < 0) return {};
    // A shortfall is refused here, before anything has changed.
    if (type == 0) {
        // The payment is announced only after the spending succeeded. A refusal leaves with the
        // level and conditions untouched.
        if (Outcome<> paid = records->playerData->spendGold(price); !paid) return paid;
        announcePayment(Announcements::Payment::Gold);
    } else {
        if (Outcome<> paid = records->playerData->spendRuby(price); !paid) return paid;
        announcePayment(Announcements::Payment::Ruby);
    }
    // The old level is kept because only the step from 0 to 1 opens and locks other skills. The
    // level must be raised before unlockNextSkill, which does nothing at level 0.
    const int oldLevel = level;
    level += 1;
    if (oldLevel == 0) {
        unlockNextSkill();
        lockSkillInGroup(*skill);
    }
    // Saved after the neighbours were changed, so the new level and their conditions are stored
    // together.
    records->skillData->save();
    // Must follow the level change, because calStat reads the level of the passive skills from
    // these entries.
    records->playerData->reCalStat();
    if (records->missionData) records->missionData->addDone("UP-SKILL", 1);
    announceSkillLearned();
    return {};
}

// Sets only the first condition of the following skills. Their player level and fork conditions
// stay as they are, so they may still be closed to an upgrade. A name without an entry is logged
// and the rest are still opened.
void SkillSave::unlockNextSkill() {
    if (level == 0) return;
    const Skill* skill = definition();
    const Records::Parts* records = Records::current();
    if (skill == nullptr || records == nullptr || !records->skillData) return;
    for (const std::string& next : skill->nextSkill) {
        if (SkillSave* save = records->skillData->getASkill(next))
            save->conditions[0] = 1;
        else
            Log::error("SkillData: no entry for skill " + next);
    }
}

// Clears the third condition of the other lines in the fork, which makes canUpgrade false for them
// whatever their other conditions are.
void SkillSave::lockSkillInGroup(const Skill& skill) {
    const Records::Parts* records = Records::current();
    if (records == nullptr || !records->skillData) return;
    for (const std::string& other : skill.inGroupSkills) {
        if (SkillSave* save = records->skillData->getASkill(other))
            save->conditions[2] = 0;
        else
            Log::error("SkillData: no entry for skill " + other);
    }
}

std::string SkillSave::getLevelString() const {
    return "Lv." + std::to_string(level) + "/10";
}

// Reports the first unmet condition in stored order, so the player sees one hint at a time. The
// last text needs no test, because only the fork condition can be left by then.
std::string SkillSave::getConditionMessage() const {
    if (canUpgrade()) return "";
    if (conditions[0] == 0) return "You must unlock previous skill!";
    if (conditions[1] == 0) {
        const Skill* skill = definition();
        // Levels are 0-based inside and shown from 1, so a levelReq of 4 reads as "level 5".
        return "Reach to level " + std::to_string((skill != nullptr ? skill->levelReq : 0) + 1) +
               " to learn!";
    }
    return "You chosen another skill line!";
}
