#pragma once
#include <string>
#include <vector>

#include "model/events/Achievement.h"

// The achievements, read-only design data (assets/data/AchievementDefine.json), in display order.
class AchievementDefine {
  public:
    std::vector<Achievement> achievements;

    void fields(RecordFields& f) { f("achievements", achievements); }
    void load();

    // First definition with that code, else none.
    const Achievement* getAchievement(const std::string& code) const;
};
