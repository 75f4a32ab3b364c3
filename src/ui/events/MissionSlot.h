#pragma once
#include "platform/core/Behaviour.h"

class Button;
class GameObject;
class Image;
class MissionsScreen;
class Text;

// One row of the daily missions list: the mission of entry `index`, its progress and gift, and the claim.
class MissionSlot : public Behaviour {
  public:
    int index = 0;
    Text* detail = nullptr;
    Text* process = nullptr;
    Image* icon = nullptr;
    Image* giftIcon = nullptr;
    Text* giftCount = nullptr;
    Button* claimBtn = nullptr;
    GameObject* claimed = nullptr;
    MissionsScreen* screen = nullptr;

    void setUI();
    // Pays the gift once and redraws the list.
    void onClaim();
    bool canReward() const;
};
