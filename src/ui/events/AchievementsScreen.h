#pragma once
#include <vector>

#include "platform/core/Behaviour.h"

class AchievementSlot;
class RectTransform;

// The achievements list; claimable ones are listed first each time it opens.
class AchievementsScreen : public Behaviour {
  public:
    static constexpr float restX = 600.0f;
    static constexpr float slotHeight = 100.0f;

    std::vector<AchievementSlot*> slots;
    RectTransform* content = nullptr;

    void redrawAll();
    void onEnable() override;
};
