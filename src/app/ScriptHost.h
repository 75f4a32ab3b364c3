#pragma once
#include <memory>

class FrameShooter;
class InputRouter;

// Where a script plays the game: headless, or in the window. Either way the game moves only by fixed
// 1/60 s frames that the script asks for.
class ScriptHost {
  public:
    virtual ~ScriptHost() = default;

    // One fixed frame (shown, in a window). Does nothing once the game has ended.
    virtual void step() = 0;
    // The window was closed or the game quit.
    virtual bool ended() const = 0;
    // The script's pointer and keys go in here, the way a device's do.
    virtual InputRouter& input() = 0;
    // What takes pictures of the frames; std::runtime_error saying why when none can be taken.
    virtual std::unique_ptr<FrameShooter> shooter() = 0;
};
