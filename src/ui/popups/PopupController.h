#pragma once
#include "platform/core/Behaviour.h"
#include "platform/core/Signal.h"

class Animator;
class GameObject;

// For a panel that is not a popup of its own: its animator and its parent object (taken when it starts),
// actions run when it is shown and hidden, and a close that plays "Hide" before the parent goes.
class PopupController : public Behaviour {
  public:
    Signal<> onEnableActions;
    Signal<> onDisableActions;

    void start() override;
    void onEnable() override { onEnableActions.emit(); }
    void onDisable() override { onDisableActions.emit(); }

    // Plays "Hide"; its end hides the parent (at once without the state).
    void disable();
    // Hides the parent.
    void disablePanel();

    Animator* animator() const { return animator_; }
    GameObject* father() const { return father_; }

  private:
    void takeParts();

    Animator* animator_ = nullptr;
    GameObject* father_ = nullptr;
};
