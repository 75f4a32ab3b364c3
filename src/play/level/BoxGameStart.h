#pragma once
#include "platform/core/Behaviour.h"

class Collider2D;

// The trigger the hero walks into to begin the next turn.
class BoxGameStart : public Behaviour {
  public:
    static constexpr const char* objectName = "boxGameStart";

    void onTriggerEnter2D(Collider2D& other) override;
};
