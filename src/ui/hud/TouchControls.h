#pragma once
#include <string>
#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/input/Input.h"
#include "platform/ui/Vec2.h"

class ButtonTimeCountDown;
class GameObject;
class RectTransform;
class Text;

// The level's on-screen joystick and buttons show only once the player touches the screen, and hide again
// on a key or pad button: on a desktop they would cover the field. Buttons that stay (the skills) carry
// the key or pad button that presses them.
class TouchControls : public Behaviour {
  public:
    struct Hint {
        Text* label = nullptr;
        std::string key;
        std::string pad;
        // Greyed while the skill is not learned; its key then flashes the hint red.
        const ButtonTimeCountDown* button = nullptr;
        KeyCode code = KeyCode::Alpha1;
        float refused = 0.0f;
        int skill = -1; // 0-4: its key follows the bindings
        // Its place in the arc beside the touch buttons; without them the skills line up along the
        // bottom edge, under the ground line, so they cover no fighter.
        RectTransform* rect = nullptr;
        Vec2 touchPlace;
    };
    struct Parts {
        std::vector<GameObject*> controls;
        std::vector<Hint> hints;
    };

    void wire(Parts parts);
    void update() override;

    bool shown() const { return shown_; }

    // The labels the skill buttons carry, by skill (the bound keys, the pad's buttons).
    static std::string keyHint(int skill);
    static std::string padHint(int skill);
    // A hint label at the top-left corner of a button, wired into parts.
    static Text& addHint(const ButtonTimeCountDown& button, int skill, Parts& parts);
    // The centre of a skill button in the row shown while the touch buttons are hidden.
    static Vec2 rowPlace(int skill);

  private:
    void show(InputDevice device);
    void colourHints();

    Parts parts_;
    bool shown_ = true;
    bool first_ = true;
    InputDevice device_ = InputDevice::Touch;
};
