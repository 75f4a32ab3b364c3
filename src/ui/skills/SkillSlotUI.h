#pragma once
#include <string>
#include <vector>

#include "platform/core/Behaviour.h"

class Image;
class LineSkillUI;
class SkillSave;
class SkillTreeManager;

// One node of the skill tree: its icon, the lines to the skills it opens, and a press that selects it.
class SkillSlotUI : public Behaviour {
  public:
    static constexpr const char* basicAttack = "NORMAL-ATK";

    Image* icon = nullptr;
    std::vector<LineSkillUI*> line;
    std::string code;
    SkillSave* skillSave = nullptr;
    SkillTreeManager* STM = nullptr;

    void init(SkillTreeManager* stm);
    // Grey while it cannot be upgraded; once learned, the lines to its learned successors light.
    void setUI();
    void onClick();
    LineSkillUI* getLine(const std::string& code) const;

    // The screen opens on the basic attack.
    void start() override;
};
