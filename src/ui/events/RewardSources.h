#pragma once
#include "ui/events/RewardRow.h"

// Where the reward lists read their rows: the daily missions and the achievements of the current save.
class RewardSources {
  public:
    // Entry `index` of the day's missions; claiming clicks.
    static RewardRow::Source missions();
    // Achievement `index` of the design table at its current step.
    static RewardRow::Source achievements();
};
