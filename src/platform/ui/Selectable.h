#pragma once
#include "platform/core/Behaviour.h"

// A control the player can use (button, toggle, slider, text input) unless made not interactable.
class Selectable : public Behaviour {
  public:
    bool interactable() const { return interactable_; }
    void setInteractable(bool on) { interactable_ = on; }
    // Interactable, enabled and shown: what a press needs.
    bool isUsable() const { return interactable_ && isActiveAndEnabled(); }

  private:
    bool interactable_ = true;
};
