#pragma once
#include <array>
#include <string>

#include "model/data/Refusal.h"
#include "platform/store/RecordJson.h"

class Skill;

// The player's progress in one skill, kept inside SkillData.
class SkillSave {
  public:
    std::string code;
    int level = 0; // 0 = not learned, at most 10
    // [0] opened by a learned predecessor, [1] player level reached, [2] not locked by a fork.
    std::array<int, 3> conditions{0, 0, 1};

    void fields(RecordFields& f) {
        f("code", code);
        f("level", level);
        f("conditions", conditions);
    }

    // Sets the level condition once the player has reached levelReq; never clears it.
    void calCondition();
    bool canUpgrade() const;
    bool canUpgradeGold() const;
    bool canUpgradeRuby() const;
    // type 0 pays gold, any other ruby. A refusal for money leaves it unchanged; an upgrade that is not
    // allowed does nothing and is no refusal.
    Outcome<> upgrade(int type);
    // Opens the skills that follow this one, once it is learned.
    void unlockNextSkill();
    // Locks the other lines of skill's fork for good.
    void lockSkillInGroup(const Skill& skill);
    std::string getLevelString() const;
    // Why the skill cannot be upgraded, first reason first; empty when it can.
    std::string getConditionMessage() const;

  private:
    const Skill* definition() const;
};
