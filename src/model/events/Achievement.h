#pragma once
#include "model/events/Mission.h"

// A lifelong achievement: a mission whose goal and gift grow with every claimed step.
class Achievement : public Mission {
  public:
    int numberStep = 0;    // goal increase per step
    int giftValueStep = 0; // gift increase per step

    void fields(RecordFields& f) {
        Mission::fields(f);
        f("numberStep", numberStep);
        f("giftValueStep", giftValueStep);
    }
};
