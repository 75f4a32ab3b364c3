#pragma once
#include <string>

// A message for a player who started the game from the desktop and sees no terminal: an SDL message box,
// shown only on a real display (never on the dummy or offscreen drivers of tests and servers).
class DesktopNotice {
  public:
    // Shows the box until the player closes it; false, showing nothing, when there is no display.
    static bool show(const std::string& title, const std::string& text);
};
