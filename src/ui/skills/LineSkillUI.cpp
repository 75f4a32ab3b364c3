/*
 * Switches a line's light object on or off; the dark one stays untouched.
 */
#include "ui/skills/LineSkillUI.h"

#include "platform/core/GameObject.h"

void LineSkillUI::show() {
    if (parts_.light != nullptr) parts_.light->setActive(true);
}

void LineSkillUI::hide() {
    if (parts_.light != nullptr) parts_.light->setActive(false);
}
