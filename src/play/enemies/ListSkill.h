#pragma once
#include "platform/store/RecordJson.h"

// How an enemy kind reacts to a hit that interrupts it.
struct ListSkill {
    bool avoidSkill = false;    // steps back out of reach
    bool hadFightsback = false; // strikes back at once

    void fields(RecordFields& f) {
        f("avoidSkill", avoidSkill);
        f("hadFightsback", hadFightsback);
    }
};
