#pragma once
#include "platform/ui/UIBuilder.h"

class AchievementsScreen;
class MainMenu;
class MissionsScreen;

// Builds the daily missions list and the achievements list (hidden), one slot per entry of the records.
class MissionScreenBuilder {
  public:
    static MissionsScreen& buildMissions(UIBuilder::Parent parent, MainMenu& menu);
    static AchievementsScreen& buildAchievements(UIBuilder::Parent parent, MainMenu& menu);
};
