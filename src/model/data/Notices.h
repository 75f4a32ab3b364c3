#pragma once
#include <functional>
#include <string>

#include "platform/core/Signal.h"

// A message for the player ("Video not ready. Please wait!", "You need 20 ruby"), posted by the level or a
// rule and shown by the message popup of the loaded scene.
struct Notice {
    std::string text;
    // A figure shown with a sprite ("20" with the ruby); no sprite shows the text alone.
    std::string value;
    std::string sprite;
    // What OK does besides closing; empty closes only.
    std::function<void()> onOk;
};

class Notices {
  public:
    // Hands the notice to the popups listening; false when none does (nothing is shown).
    static bool post(const Notice& notice);
    static Signal<const Notice&>& posted();
};
