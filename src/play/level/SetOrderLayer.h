#pragma once
#include "platform/core/Behaviour.h"

// Puts its trail above the fighters when it starts.
class SetOrderLayer : public Behaviour {
  public:
    static constexpr int trailOrder = 12;

    // The trail's drawing order, read by the front-end.
    int sortingOrder = 0;

    void start() override;
};
