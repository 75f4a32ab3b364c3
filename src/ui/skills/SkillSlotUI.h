#pragma once
#include <string>
#include <utility>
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

    struct Parts {
        Image* icon = nullptr;
        std::vector<LineSkillUI*> line;
    };

    // The node of skill `code`.
    void wire(const Parts& parts, std::string code) {
        parts_ = parts;
        code_ = std::move(code);
    }
    const Parts& parts() const { return parts_; }
    const std::string& code() const { return code_; }

    void init(SkillTreeManager* stm);
    // Grey while it cannot be upgraded; once learned, the lines to its learned successors light.
    void setUI();
    void onClick();
    LineSkillUI* getLine(const std::string& nextCode) const;

    // The screen opens on the basic attack.
    void start() override;

  private:
    Parts parts_;
    std::string code_;
    SkillSave* skillSave_ = nullptr;
    SkillTreeManager* manager_ = nullptr;
};
