#pragma once
#include <vector>

#include "platform/core/Behaviour.h"

class MissionSlot;
class RectTransform;

// The daily missions list. Each opening puts the view back at its start and lists the claimable
// missions first.
class MissionsScreen : public Behaviour {
  public:
    // The list's horizontal resting place.
    static constexpr float restX = 600.0f;
    static constexpr float slotHeight = 100.0f;

    std::vector<MissionSlot*> slots;
    RectTransform* content = nullptr;

    void redrawAll();
    void onEnable() override;
};
