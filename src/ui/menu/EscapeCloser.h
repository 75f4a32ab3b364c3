#pragma once
#include <vector>

#include "platform/core/Behaviour.h"

class Button;

// Marks the button that closes its window (Back, Close, OK of a message). Escape presses the one of the
// window shown last, so every window a button closes also closes by the key.
class EscapeCloser : public Behaviour {
  public:
    // Adds the mark to button's object.
    static void mark(Button& button);
    // Presses the close button of the window shown last; false when no window is shown. While that button
    // cannot be pressed (its window still opening) the key does nothing: never a window beneath instead.
    static bool pressTop();

    void onEnable() override;
    void onDisable() override;
    void onDestroy() override;

  private:
    Button* button_ = nullptr;
    static std::vector<EscapeCloser*> shown_; // in the order they were shown
};
