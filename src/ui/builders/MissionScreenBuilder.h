#pragma once
#include "platform/ui/UIBuilder.h"

class MainMenu;
class RewardListScreen;

// Builds the daily missions list and the achievements list (hidden), one slot per entry of the records.
class MissionScreenBuilder {
  public:
    static RewardListScreen& buildMissions(UIBuilder::Parent parent, MainMenu& menu);
    static RewardListScreen& buildAchievements(UIBuilder::Parent parent, MainMenu& menu);
};
