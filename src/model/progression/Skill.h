#pragma once
#include <string>
#include <vector>

#include "platform/store/RecordJson.h"

// A skill definition of the tree (read-only design data); SkillActive and SkillPassive add their per-level
// values.
class Skill {
  public:
    static constexpr int maxLevel = 10;

    std::string name;
    std::string code;
    std::string icon; // sprite name
    std::string des;
    std::string detailSkill;                // holds "#VALUE"
    int levelReq = 0;                       // player level (0-based) needed to learn it
    std::vector<std::string> inGroupSkills; // the other lines of its fork, locked once this one is learned
    std::vector<std::string> nextSkill;     // opened once this one is learned
    std::string goldUpgrades;               // comma-separated; entry i is the price from level i to i + 1
    std::string rubyUpgrades;

    virtual ~Skill() = default;

    void fields(RecordFields& f) {
        f("name", name);
        f("code", code);
        f("icon", icon);
        f("des", des);
        f("detailSkill", detailSkill);
        f("levelReq", levelReq);
        f("inGroupSkills", inGroupSkills);
        f("nextSkill", nextSkill);
        f("goldUpgrades", goldUpgrades);
        f("rubyUpgrades", rubyUpgrades);
    }

    virtual std::string getDetailSkill(int level) const = 0;

    // -1 at level 10, and (logged) when the price list has no usable entry for curLevel.
    int getGoldNextLevel(int curLevel) const { return priceAt(goldUpgrades, curLevel); }
    int getRubyNextLevel(int curLevel) const { return priceAt(rubyUpgrades, curLevel); }
    // The player's level has reached levelReq.
    bool isUnlock() const;

  protected:
    // detailSkill with "#VALUE" replaced by the green value text.
    std::string detailWith(const std::string& valueText) const;

  private:
    int priceAt(const std::string& prices, int curLevel) const;
};
