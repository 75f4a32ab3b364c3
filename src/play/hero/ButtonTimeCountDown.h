#pragma once
#include "platform/core/Behaviour.h"

class Image;
class Text;

// The cool-down of one skill button, counted in game time so a pause holds it.
class ButtonTimeCountDown : public Behaviour {
  public:
    float timeCount = 0.0f; // seconds since the skill was last used
    float time = 5.0f;      // cool-down length
    Image* img = nullptr;   // fill of the remaining share
    float ratio = 0.0f;     // remaining share, 0 = ready
    Text* txt = nullptr;    // remaining seconds
    float timeShow = 0.0f;  // last value written to txt
    bool isActive = false;  // the skill is usable in this level

    void start() override;
    void update() override;

    // The skill was used: the cool-down runs again from its full length. The button reads as busy at
    // once, so a second press in the same frame is refused too.
    void restart();
    bool ready() const { return ratio <= 0.0f; }

  private:
    void show();
};
