#pragma once
#include "platform/core/Behaviour.h"

class Button;

// Put on a button, shows an interstitial (when the pacing allows one) each time it is pressed.
class MyButtonShowAds : public Behaviour {
  public:
    struct Parts {
        Button* button = nullptr;
    };
    // Listens to the button's clicks.
    void wire(const Parts& parts);
    const Parts& parts() const { return parts_; }

    void onClick();

  private:
    Parts parts_;
};
