#pragma once
#include "platform/ui/UIBuilder.h"

class MainMenu;
class RewardListScreen;

// Builds the daily missions list and the achievements list (hidden), one slot per entry of the records.
// The achievements' rows are made when the list is first opened.
class MissionScreenBuilder {
  public:
    static RewardListScreen& buildMissions(UIBuilder::Parent parent, MainMenu& menu);
    static RewardListScreen& buildAchievements(UIBuilder::Parent parent, MainMenu& menu);

  private:
    static void fillAchievements(RectTransform& frame, RewardListScreen& screen);
};
