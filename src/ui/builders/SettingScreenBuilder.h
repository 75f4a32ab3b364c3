#pragma once
#include "platform/ui/UIBuilder.h"

class MainMenu;
class Setting;

// Builds the settings screen (hidden): the music and effect volume sliders and the Save button, made when
// it is first opened.
class SettingScreenBuilder {
  public:
    static Setting& build(UIBuilder::Parent parent, MainMenu& menu);

  private:
    static void fill(RectTransform& frame, Setting& setting, MainMenu& menu);
};
