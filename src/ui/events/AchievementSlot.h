#pragma once
#include "platform/core/Behaviour.h"

class AchievementsScreen;
class Button;
class Image;
class Text;

// One row of the achievements list: achievement `index` of the design table at its current step.
class AchievementSlot : public Behaviour {
  public:
    int index = 0;
    Text* detail = nullptr;
    Image* processBar = nullptr;
    Text* process = nullptr;
    Image* icon = nullptr;
    Image* giftIcon = nullptr;
    Text* giftCount = nullptr;
    Button* claimBtn = nullptr;
    AchievementsScreen* screen = nullptr;

    void setUI();
    // Pays the current step's gift, climbs a step and redraws the list.
    void onClaim();
    bool canReward() const;
};
