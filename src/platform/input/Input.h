#pragma once
#include <functional>
#include <set>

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

// Keyboard and pointer state of the current frame, fed by the front-end's events or set by tests and the
// pilot.
class Input {
  public:
    static bool getKey(KeyCode key) { return held_.count(key) > 0; }
    static bool getKeyDown(KeyCode key) { return down_.count(key) > 0; }
    static bool getKeyUp(KeyCode key) { return up_.count(key) > 0; }

    static void press(KeyCode key);
    static void release(KeyCode key);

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

    // Called once a frame has read the input: "this frame" presses and releases are over.
    static void endFrame();
    static void reset();

  private:
    static std::set<KeyCode> held_;
    static std::set<KeyCode> down_;
    static std::set<KeyCode> up_;
    static Vec3 pointer_;
    static bool pointerHeld_;
    static bool pointerDown_;
    static bool pointerUp_;
    static std::function<Vec3(const Vec3&)> toWorld_;
};
