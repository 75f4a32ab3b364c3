#pragma once
#include <string>

#include "platform/core/Behaviour.h"

class GameObject;

// The line from a skill node to one of the skills it opens: dark until the skill it leads to is learned.
class LineSkillUI : public Behaviour {
  public:
    std::string nextSkill;
    GameObject* dark = nullptr;
    GameObject* light = nullptr;

    void show();
    void hide();
};
