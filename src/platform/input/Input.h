#pragma once
#include <set>

// The keys the game reads, independent of the front-end's key codes.
enum class KeyCode { Space, LeftArrow, RightArrow, UpArrow, DownArrow, V, Escape, Return, Alpha1, Alpha2, Alpha3, Alpha4, Alpha5 };

// Keyboard state of the current frame, fed by the front-end's events or set by tests and the pilot.
class Input {
public:
    static bool getKey(KeyCode key) { return held_.count(key) > 0; }
    static bool getKeyDown(KeyCode key) { return down_.count(key) > 0; }
    static bool getKeyUp(KeyCode key) { return up_.count(key) > 0; }

    static void press(KeyCode key);
    static void release(KeyCode key);
    // Called once a frame has read the input: "this frame" presses and releases are over.
    static void endFrame();
    static void reset();

private:
    static std::set<KeyCode> held_;
    static std::set<KeyCode> down_;
    static std::set<KeyCode> up_;
};
