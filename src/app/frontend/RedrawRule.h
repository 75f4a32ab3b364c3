#pragma once
#include <cstdint>
#include <optional>

// Whether a frame is worth painting. An unchanged picture is not painted again (the game still steps):
// a frame is painted after input or a window event, while the world is shown moving, when what the
// screen shows has changed, and at least every maxSkipped frames so nothing can stay stale for long.
class RedrawRule {
  public:
    static constexpr int maxSkipped = 60;

    struct Frame {
        bool events = false;      // input or window events arrived since the last frame
        bool moving = false;      // the world is on screen and animates
        uint64_t fingerprint = 0; // of everything else the screen shows
    };

    // Also counts the frame as painted or skipped.
    bool shouldPaint(const Frame& frame);

  private:
    std::optional<uint64_t> last_;
    int skipped_ = 0;
};
