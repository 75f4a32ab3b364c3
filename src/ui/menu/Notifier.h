#pragma once
#include "platform/core/Behaviour.h"

class GameObject;

// Base of the red badges on the menu buttons: counts its reasons from the records and shows redNote while
// there is at least one.
class Notifier : public Behaviour {
  public:
    struct Parts {
        GameObject* redNote = nullptr;
    };

    Notifier();

    void wire(const Parts& parts) { parts_ = parts; }
    const Parts& parts() const { return parts_; }
    // The reasons counted at the last drawing.
    int counter() const { return counter_; }

    void start() override { setUI(); }
    // Other screens call this after a change.
    void refresh() { setUI(); }
    // Recomputes the counter from zero and shows redNote exactly when it is above 0.
    virtual void setUI() = 0;

  protected:
    void showCount(int counter);

  private:
    Parts parts_;
    int counter_ = 0;
};
