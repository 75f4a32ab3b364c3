#pragma once
#include "platform/ui/UIBuilder.h"

class MainMenu;
class Setting;

// Builds the settings screen (hidden): the music and effect volume sliders and the Save button.
class SettingScreenBuilder {
  public:
    static Setting& build(UIBuilder::Parent parent, MainMenu& menu);
};
