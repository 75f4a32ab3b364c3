#pragma once
#include <functional>

// Full screen or a window, for the settings screen. The window connects it while it is open; without one
// (headless runs) it is not available and nothing changes.
class DisplayMode {
  public:
    static void connect(std::function<bool()> isFullscreen, std::function<void(bool)> setFullscreen) {
        isFullscreen_ = std::move(isFullscreen);
        setFullscreen_ = std::move(setFullscreen);
    }
    static bool available() { return isFullscreen_ && setFullscreen_; }
    static bool fullscreen() { return available() && isFullscreen_(); }
    static void setFullscreen(bool on) {
        if (available()) setFullscreen_(on);
    }

  private:
    static inline std::function<bool()> isFullscreen_;
    static inline std::function<void(bool)> setFullscreen_;
};
