#pragma once
#include "platform/core/Behaviour.h"

class Image;
class Text;

// The cool-down of one skill button, counted in game time so a pause holds it.
class ButtonTimeCountDown : public Behaviour {
  public:
    // What the builder gives the button.
    struct Parts {
        float time = 5.0f;    // cool-down length
        Image* img = nullptr; // fill of the remaining share
        Text* txt = nullptr;  // remaining seconds
    };

    void wire(const Parts& parts) { parts_ = parts; }
    const Parts& parts() const { return parts_; }
    float time() const { return parts_.time; }
    // Seconds since the skill was last used.
    float timeCount() const { return timeCount_; }
    // Remaining share, 0 = ready.
    float ratio() const { return ratio_; }
    // The skill is usable in this level.
    bool usable() const { return usable_; }
    void setUsable(bool usable) { usable_ = usable; }

    void start() override;
    void update() override;

    // The skill was used: the cool-down runs again from its full length. The button reads as busy at
    // once, so a second press in the same frame is refused too.
    void restart();
    bool ready() const { return ratio_ <= 0.0f; }

  private:
    void show();

    Parts parts_;
    float timeCount_ = 0.0f;
    float ratio_ = 0.0f;
    float timeShow_ = 0.0f; // last value written to txt
    bool usable_ = false;
};
