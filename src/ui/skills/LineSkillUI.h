#pragma once
#include <string>
#include <utility>

#include "platform/core/Behaviour.h"

class GameObject;

// The line from a skill node to one of the skills it opens: dark until the skill it leads to is learned.
class LineSkillUI : public Behaviour {
  public:
    struct Parts {
        GameObject* dark = nullptr;
        GameObject* light = nullptr;
    };

    void wire(const Parts& parts, std::string nextSkill) {
        parts_ = parts;
        nextSkill_ = std::move(nextSkill);
    }
    const Parts& parts() const { return parts_; }
    // The skill the line leads to.
    const std::string& nextSkill() const { return nextSkill_; }

    void show();
    void hide();

  private:
    Parts parts_;
    std::string nextSkill_;
};
