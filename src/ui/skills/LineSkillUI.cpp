#include "ui/skills/LineSkillUI.h"

#include "platform/core/GameObject.h"

void LineSkillUI::show() {
    if (light != nullptr) light->setActive(true);
}

void LineSkillUI::hide() {
    if (light != nullptr) light->setActive(false);
}
