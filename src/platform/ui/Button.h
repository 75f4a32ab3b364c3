#pragma once
#include "platform/core/Signal.h"
#include "platform/ui/Selectable.h"

// Pressing it runs its click listeners. Screens, tests and the pilot press it with click(); the
// front-end does the same for the button that UIRaycaster finds under the pointer.
class Button : public Selectable {
  public:
    Signal<> onClick;

    // Runs the listeners only when usable (interactable, enabled, active in the hierarchy); says
    // whether it did.
    bool click();
};
