#pragma once
#include <array>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "platform/core/Signal.h"
#include "platform/input/Input.h"

// Which keyboard key does what in a level, by action and key name ("Left", "V", "1"): the settings screen
// changes them, settings.json keeps them, the window turns a pressed key's name into the game key of its
// action. Every action always has a key and no key serves two actions: binding a taken key swaps the two.
class KeyBindings {
  public:
    struct Action {
        const char* name;  // as stored: "moveLeft", "skill1", ...
        const char* label; // as shown: "Move left", "Skill 1", ...
        KeyCode code;      // the game key it presses
        const char* defaultKey;
    };
    static constexpr std::size_t actionCount = 9;
    static const std::array<Action, actionCount>& actions();

    // The keys a binding may name, as the window names them.
    static bool isKeyName(std::string_view key);

    // A key name short enough for a button's corner ("Space" -> "Spc", "Left Shift" -> "LShf").
    static std::string shortName(std::string_view key);

    // The one set the window and the screens share.
    static KeyBindings& shared();

    KeyBindings();

    // The key bound to an action ("" for an unknown action).
    const std::string& keyOf(std::string_view action) const;
    // The action a key drives, if any.
    const Action* actionFor(std::string_view key) const;
    // Binds the key; an action holding it already takes the action's old key. False (nothing changes) for
    // an unknown action or key.
    bool bind(std::string_view action, std::string_view key);
    void restoreDefaults();
    // Action -> key, as stored.
    std::map<std::string, std::string> all() const;
    bool isDefault() const;

    // Waiting for the next key press to bind to an action (the settings screen's row was clicked).
    void startCapture(std::string_view action);
    void cancelCapture();
    const std::string& capturing() const { return capturing_; }
    // The window's next key press while capturing: Escape cancels, an unknown key is ignored (still
    // waiting). True when the press was taken by the capture.
    bool capture(std::string_view key);

    // Emitted after any binding or the capture changed.
    Signal<> changed;

  private:
    static std::size_t indexOf(std::string_view action);

    std::array<std::string, actionCount> keys_;
    std::string capturing_;
};
