#pragma once
#include <cstdint>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

// Only SDL's key code values: nothing here calls SDL, so headless runs need not load it.
#include <SDL_keycode.h>

#include "platform/core/Handle.h"
#include "platform/input/Input.h"
#include "platform/input/KeyBindings.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Vec2.h"

// Turns what the player's devices did into the game's input. Keys become the game's keys by the shared key
// bindings (a key stays held while any device holds it; while the settings wait for a key, the next press
// binds instead); the pointer is in canvas pixels and presses the UI: a tap presses what lies
// under it when press and release land on the same control, a slider follows the drag, a scroll view
// scrolls with a drag or the wheel, a text field takes focus and the typed text. The window's events reach
// it through DeviceEvents; scripts call it directly.
class InputRouter {
  public:
    InputRouter() = default;
    InputRouter(const InputRouter&) = delete;
    InputRouter& operator=(const InputRouter&) = delete;

    // Canvas-pixel pointer actions (what mouse and touch events turn into).
    void pointerDown(Vec2 p);
    void pointerMove(Vec2 p);
    void pointerUp(Vec2 p);
    void wheel(float dx, float dy);

    // A keyboard key went down or up; repeat is the system repeating a held key. While a text field is
    // edited, keys edit it instead.
    void keyboard(SDL_Keycode key, bool down, bool repeat = false);
    // Text typed into the field being edited (nothing when none is).
    void typeText(const char* utf8);

    // `source` tells devices apart: a key is released when the last device holding it lets go.
    void hold(KeyCode key, int source);
    void letGo(KeyCode key, int source);
    // Lets go of whatever the sources in [first, end) hold (a device went away).
    void letGoSources(int first, int end);
    // Lets go of every key and the pointer (the window lost focus: nothing may stay held).
    void releaseAll();

    // The name a key is bound by ("Left", "A", "1", "Space"); "" for a key the game does not read.
    static std::string keyName(SDL_Keycode key);
    // The game keys a keyboard key presses: the action bound to it, and Space, Escape, Return, Down as
    // themselves.
    static std::vector<KeyCode> keysFor(SDL_Keycode key, const KeyBindings& bindings);
    // A text field has the focus: the window then takes text input (the on-screen keyboard on phones).
    static bool wantsText();

  private:
    std::map<KeyCode, std::set<int>> holders_;
    // What each keyboard key pressed when it went down.
    std::map<int, std::vector<KeyCode>> keyHeld_;
    Vec2 pointer_;
    bool pointerHeld_ = false;
    Handle<Selectable> pressed_;
    Handle<Slider> slider_;
    Handle<ScrollRect> scroll_;
    Vec2 lastDrag_;
    float dragDistance_ = 0.0f;
    bool dragging_ = false;
};
