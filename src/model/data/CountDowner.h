#pragma once
#include "platform/core/Behaviour.h"
#include "platform/core/Routine.h"
#include "platform/core/Signal.h"

class Text;

// A label that counts whole seconds down on screen, then raises onFinish.
class CountDowner : public Behaviour {
  public:
    struct Parts {
        Text* labelTime = nullptr;
    };
    void wire(const Parts& parts) { parts_ = parts; }
    const Parts& parts() const { return parts_; }

    Signal<> onFinish;

    // Shows start, then one less each second of game time; at 0 raises onFinish and ends.
    Routine countDownCor(int start);

  private:
    Parts parts_;
};
