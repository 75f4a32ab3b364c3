#pragma once
#include "platform/core/Behaviour.h"

// Keeps the skill tree strip inside its horizontal range (and on its row) whatever dragged it.
class LimitScrollSkill : public Behaviour {
  public:
    static constexpr float minX = -190.0f;
    static constexpr float maxX = 173.0f;

    void update() override { clamp(); }
    void lateUpdate() override { clamp(); }
    void clamp();
};
