#include "ui/hud/TouchControls.h"

#include <array>

#include "platform/core/GameObject.h"
#include "platform/ui/Text.h"
#include "platform/ui/UIBuilder.h"

namespace {

// The skill keys and pad buttons, as the front-end maps them.
constexpr std::array<const char*, 5> skillKeys = {"1", "2", "3", "4", "5"};
constexpr std::array<const char*, 5> skillPads = {"LB", "RB", "Y", "B", "RT"};

} // namespace

std::string TouchControls::keyHint(int skill) {
    return skill >= 0 && skill < 5 ? skillKeys[static_cast<std::size_t>(skill)] : "";
}

std::string TouchControls::padHint(int skill) {
    return skill >= 0 && skill < 5 ? skillPads[static_cast<std::size_t>(skill)] : "";
}

Text& TouchControls::addHint(GameObject& button, int skill, Parts& parts) {
    Text& label = UIBuilder::text(button, "keyHint", RectTransformData::at(-6, -6, 44, 30), keyHint(skill),
                                  22, Color::yellow());
    label.setRaycastTarget(false);
    parts.hints.push_back({&label, keyHint(skill), padHint(skill)});
    return label;
}

void TouchControls::wire(Parts parts) {
    parts_ = std::move(parts);
    first_ = true;
    show(Input::lastDevice());
}

void TouchControls::update() {
    if (Input::lastDevice() != device_) show(Input::lastDevice());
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
    }
    first_ = false;
    shown_ = touch;
    device_ = device;
}
