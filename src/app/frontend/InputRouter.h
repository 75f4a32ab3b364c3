#pragma once
#include <cstdint>
#include <map>
#include <optional>
#include <set>
#include <string>

#include <SDL.h>

#include "platform/core/Handle.h"
#include "platform/input/Input.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Vec2.h"

// Turns the player's devices into the game's input. Keyboard and game controller become the game's keys
// (a key stays held while any device holds it); mouse and the first finger become the pointer, in canvas
// pixels, and press the UI: a tap presses what lies under it when press and release land on the same
// control, a slider follows the drag, a scroll view scrolls with a drag or the wheel, a text field takes
// focus and the typed text.
class InputRouter {
  public:
    InputRouter() = default;
    ~InputRouter();
    InputRouter(const InputRouter&) = delete;
    InputRouter& operator=(const InputRouter&) = delete;

    void handle(const SDL_Event& event);

    // Canvas-pixel pointer actions (what mouse and touch events turn into).
    void pointerDown(Vec2 p);
    void pointerMove(Vec2 p);
    void pointerUp(Vec2 p);
    void wheel(float dx, float dy);

    // `source` tells devices apart: a key is released when the last device holding it lets go.
    void hold(KeyCode key, int source);
    void letGo(KeyCode key, int source);
    // Lets go of every key and the pointer (the window lost focus: nothing may stay held).
    void releaseAll();

    // Keys of the game for the keyboard (arrows, Space, V, 1-5, Escape, Return).
    static std::optional<KeyCode> keyFor(SDL_Keycode key);
    // Start text input while a field has focus (the on-screen keyboard on phones), stop it after.
    void syncTextInput();

  private:
    void keyEvent(const SDL_KeyboardEvent& e, bool down);
    void controllerButton(const SDL_ControllerButtonEvent& e, bool down);
    void controllerAxis(const SDL_ControllerAxisEvent& e);
    void closeController(SDL_JoystickID id);

    std::map<KeyCode, std::set<int>> holders_;
    std::map<SDL_JoystickID, SDL_GameController*> controllers_;
    Vec2 pointer_;
    bool pointerHeld_ = false;
    std::optional<SDL_FingerID> finger_;
    Handle<Selectable> pressed_;
    Handle<Slider> slider_;
    Handle<ScrollRect> scroll_;
    Vec2 lastDrag_;
    float dragDistance_ = 0.0f;
    bool dragging_ = false;
    bool textInput_ = false;
};
