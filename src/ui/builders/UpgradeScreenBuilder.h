#pragma once
#include "platform/ui/UIBuilder.h"

class MainMenu;
class UpgradeUIController;

// Builds the equipment upgrade screen (hidden): one row per equipment slot, and the player's stats.
class UpgradeScreenBuilder {
  public:
    static UpgradeUIController& build(UIBuilder::Parent parent, MainMenu& menu);
};
