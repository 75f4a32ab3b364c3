#pragma once
#include <map>
#include <optional>

#include <SDL.h>

class InputRouter;

// The window's device events for the input router: keyboard, text, mouse, the first finger and game
// controllers (opened as they are plugged in, their keys let go when they go). Lives in the front-end
// module: only it talks to SDL.
class DeviceEvents {
  public:
    DeviceEvents() = default;
    ~DeviceEvents();
    DeviceEvents(const DeviceEvents&) = delete;
    DeviceEvents& operator=(const DeviceEvents&) = delete;

    void handle(const SDL_Event& event, InputRouter& router);
    // Lets go of everything the router holds, the finger too (the window lost focus).
    void releaseAll(InputRouter& router);
    // Start text input while a field has focus (the on-screen keyboard on phones), stop it after.
    void syncTextInput();

  private:
    void controllerButton(const SDL_ControllerButtonEvent& e, bool down, InputRouter& router);
    void controllerAxis(const SDL_ControllerAxisEvent& e, InputRouter& router);
    void closeController(SDL_JoystickID id, InputRouter& router);

    std::map<SDL_JoystickID, SDL_GameController*> controllers_;
    std::optional<SDL_FingerID> finger_;
    bool textInput_ = false;
};
