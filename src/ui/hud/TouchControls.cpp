/*
 * Tracks the input device used last and swaps the screen between two layouts: on touch the
 * on-screen controls show and the key labels hide, and otherwise the controls hide and each skill
 * button moves to a bottom row with its key or pad label. addHint() fills the parts while the
 * buttons still stand in their touch places, wire() then takes them and applies the first layout,
 * and update() redoes it when the device changes. Each frame update() also follows rebound keys
 * and times the red flash of a refused skill.
 */
#include "ui/hud/TouchControls.h"

#include <algorithm>
#include <array>

#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/input/KeyBindings.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/UIBuilder.h"
#include "play/hero/ButtonTimeCountDown.h"

namespace {

// The pad buttons, as the front-end maps them; the keys are the player's bindings.
constexpr std::array<const char*, 5> skillPads = {"LB", "RB", "Y", "B", "RT"};
constexpr std::array<KeyCode, 5> skillCodes = {KeyCode::Alpha1, KeyCode::Alpha2, KeyCode::Alpha3,
                                               KeyCode::Alpha4, KeyCode::Alpha5};
constexpr float refusedSeconds = 0.4f;

} // namespace

std::string TouchControls::keyHint(int skill) {
    if (skill < 0 || skill >= 5) return "";
    return KeyBindings::shortName(KeyBindings::shared().keyOf("skill" + std::to_string(skill + 1)));
}

std::string TouchControls::padHint(int skill) {
    return skill >= 0 && skill < 5 ? skillPads[static_cast<std::size_t>(skill)] : "";
}

Text& TouchControls::addHint(const ButtonTimeCountDown& button, int skill, Parts& parts) {
    Text& label = UIBuilder::text(button.gameObject(), "keyHint", RectTransformData::at(-6, -6, 44, 30),
                                  keyHint(skill), 22, Color::yellow());
    label.setRaycastTarget(false);
    const KeyCode code = skillCodes[static_cast<std::size_t>(std::clamp(skill, 0, 4))];
    RectTransform* rect = button.gameObject().getComponent<RectTransform>();
    // The place the button has now is kept as its touch place, so this must run before show()
    // moves it.
    parts.hints.push_back({&label, keyHint(skill), padHint(skill), &button, code, 0.0f, skill, rect,
                           rect ? rect->anchoredPosition() : Vec2::zero()});
    return label;
}

Vec2 TouchControls::rowPlace(int skill) {
    // Centres run from 760 for skill 0 to 1200 for skill 4; a number outside 0-4 lands on the
    // nearer end.
    return {760.0f + 110.0f * static_cast<float>(std::clamp(skill, 0, 4)), 655.0f};
}

void TouchControls::wire(Parts parts) {
    parts_ = std::move(parts);
    // Forces the next show() to set every control, whatever shown_ already says.
    first_ = true;
    show(Input::lastDevice());
}

void TouchControls::update() {
    if (Input::lastDevice() != device_) show(Input::lastDevice());
    // A rebound key shows at once.
    for (Hint& hint : parts_.hints) {
        if (hint.skill < 0) continue;
        std::string key = keyHint(hint.skill);
        if (key == hint.key) continue;
        hint.key = std::move(key);
        // On a pad the new key is only stored, so the pad label is not overwritten; show() brings
        // the key out later.
        if (hint.label != nullptr && device_ == InputDevice::Keyboard) hint.label->setText(hint.key);
    }
    for (Hint& hint : parts_.hints) {
        // Unscaled time lets the flash run out while the game is paused.
        hint.refused = std::max(0.0f, hint.refused - Time::unscaledDeltaTime());
        if (hint.button != nullptr && !hint.button->usable() && Input::getKeyDown(hint.code))
            hint.refused = refusedSeconds;
    }
    colourHints();
}

void TouchControls::colourHints() {
    for (const Hint& hint : parts_.hints) {
        if (hint.label == nullptr) continue;
        const bool learned = hint.button == nullptr || hint.button->usable();
        // Red wins over the other two colours while the flash lasts.
        hint.label->setColor(hint.refused > 0.0f ? Color::red() : learned ? Color::yellow() : Color::grey());
    }
}

void TouchControls::show(InputDevice device) {
    const bool touch = device == InputDevice::Touch;
    if (first_ || touch != shown_)
        for (GameObject* control : parts_.controls)
            if (control != nullptr) control->setActive(touch);
    for (const Hint& hint : parts_.hints) {
        if (hint.label == nullptr) continue;
        hint.label->gameObject().setActive(!touch);
        hint.label->setText(device == InputDevice::Pad ? hint.pad : hint.key);
        if (hint.rect != nullptr && hint.skill >= 0)
            hint.rect->setAnchoredPosition(touch ? hint.touchPlace : rowPlace(hint.skill));
    }
    first_ = false;
    shown_ = touch;
    device_ = device;
}
