#pragma once
#include "platform/core/Behaviour.h"

class GameObject;

// Base of the red badges on the menu buttons: counts its reasons from the records and shows redNote while
// there is at least one.
class Notifier : public Behaviour {
  public:
    GameObject* redNote = nullptr;
    int counter = 0;

    Notifier();

    void start() override { setUI(); }
    // Other screens call this after a change.
    void refresh() { setUI(); }
    // Recomputes counter from zero and shows redNote exactly when counter > 0.
    virtual void setUI() = 0;

  protected:
    void showRedNote();
};
