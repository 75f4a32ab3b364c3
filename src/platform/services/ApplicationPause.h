#pragma once
#include "platform/core/Signal.h"

// The application went to the background or came back (on desktop: the window lost or regained the focus,
// or was minimised or restored). The front-end reports it; services that must hear it (the ads) listen.
class ApplicationPause {
  public:
    // Raises `changed` only when the state really changes.
    static void report(bool paused);
    static bool paused() { return paused_; }
    static Signal<bool>& changed();
    static void resetStatics() { paused_ = false; }

  private:
    static bool paused_;
};
