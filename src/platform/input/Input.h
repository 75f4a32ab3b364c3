#pragma once
#include <deque>
#include <functional>
#include <set>
#include <utility>

#include "platform/core/Vec3.h"

// The keys the game reads, independent of the front-end's key codes.
enum class KeyCode {
    Space,
    LeftArrow,
    RightArrow,
    UpArrow,
    DownArrow,
    V,
    Escape,
    Return,
    Alpha1,
    Alpha2,
    Alpha3,
    Alpha4,
    Alpha5
};

// What the player last played with: the screen shows touch controls and names keys or buttons by it.
enum class InputDevice { Keyboard, Touch, Pad };

// Keyboard and pointer state of the current frame, fed by the front-end's events or set by tests and the
// pilot.
class Input {
  public:
    static bool getKey(KeyCode key) { return held_.count(key) > 0; }
    static bool getKeyDown(KeyCode key) { return down_.count(key) > 0; }
    static bool getKeyUp(KeyCode key) { return up_.count(key) > 0; }

    // A key changes at most once a frame: a press and release that arrive within one frame are queued, so
    // the press shows this frame and the release the next (a quick tap acts once and nothing stays held).
    static void press(KeyCode key);
    static void release(KeyCode key);
    // Key changes still waiting for a later frame.
    static std::size_t queued() { return queue_.size(); }

    // One pointer (mouse or first finger) in canvas units. A press and a release both seen before a frame
    // still count as pressed and released in that frame.
    static void setPointer(float x, float y, bool pressed);
    static Vec3 pointerPosition() { return pointer_; }
    // Through the converter the camera sets; the canvas position itself until one is set.
    static Vec3 pointerWorldPosition();
    static void setPointerToWorld(std::function<Vec3(const Vec3& canvas)> convert);
    static bool getPointer() { return pointerHeld_; }
    static bool getPointerDown() { return pointerDown_; }
    static bool getPointerUp() { return pointerUp_; }

    // Set by the front-end as devices are used. Touch until told otherwise, so runs without a window keep
    // the on-screen controls; the desktop window starts with the keyboard.
    static InputDevice lastDevice() { return lastDevice_; }
    static void setLastDevice(InputDevice device) { lastDevice_ = device; }

    // Called once a frame has read the input: "this frame" presses and releases are over.
    static void endFrame();
    static void reset();

  private:
    static void change(KeyCode key, bool down);
    static bool apply(KeyCode key, bool down);

    static std::set<KeyCode> held_;
    static std::deque<std::pair<KeyCode, bool>> queue_;
    static std::set<KeyCode> down_;
    static std::set<KeyCode> up_;
    static Vec3 pointer_;
    static bool pointerHeld_;
    static bool pointerDown_;
    static bool pointerUp_;
    static std::function<Vec3(const Vec3&)> toWorld_;
    static InputDevice lastDevice_;
};
