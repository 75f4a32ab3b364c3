#pragma once
#include "platform/ui/UIBuilder.h"

class MainMenu;
class SkillTreeManager;

// Builds the skill tree screen (hidden): the scrolling strip of nodes and lines, the detail panel with the
// buy buttons, and the fork confirmation.
class SkillTreeScreenBuilder {
  public:
    static SkillTreeManager& build(UIBuilder::Parent parent, MainMenu& menu);
};
