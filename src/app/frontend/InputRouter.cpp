#include "app/frontend/InputRouter.h"

#include <cmath>
#include <utility>
#include <vector>

#include "platform/ui/Canvas.h"
#include "platform/ui/InputField.h"
#include "platform/ui/UIRaycaster.h"

namespace {

// Held keys of the keyboard count from here, one source a key (controllers count from higher up).
constexpr int keyboardSource = 0x10000;

// A drag shorter than this is still a tap.
constexpr float tapSlop = 10.0f;
constexpr float wheelStep = 48.0f;

Selectable* selectableAt(Vec2 p) {
    return UIRaycaster::handlerAt<Selectable>(p);
}

} // namespace

std::string InputRouter::keyName(SDL_Keycode key) {
    if (key >= SDLK_a && key <= SDLK_z) return std::string(1, static_cast<char>('A' + (key - SDLK_a)));
    if (key >= SDLK_0 && key <= SDLK_9) return std::string(1, static_cast<char>(key));
    // The keypad's digits act as the row's.
    if (key >= SDLK_KP_1 && key <= SDLK_KP_9)
        return std::string(1, static_cast<char>('1' + (key - SDLK_KP_1)));
    switch (key) {
    case SDLK_KP_0:
        return "0";
    case SDLK_LEFT:
        return "Left";
    case SDLK_RIGHT:
        return "Right";
    case SDLK_UP:
        return "Up";
    case SDLK_DOWN:
        return "Down";
    case SDLK_SPACE:
        return "Space";
    case SDLK_RETURN:
    case SDLK_KP_ENTER:
        return "Return";
    case SDLK_ESCAPE:
        return "Escape";
    case SDLK_TAB:
        return "Tab";
    case SDLK_BACKSPACE:
        return "Backspace";
    case SDLK_LSHIFT:
        return "Left Shift";
    case SDLK_RSHIFT:
        return "Right Shift";
    case SDLK_LCTRL:
        return "Left Ctrl";
    case SDLK_RCTRL:
        return "Right Ctrl";
    case SDLK_LALT:
        return "Left Alt";
    case SDLK_RALT:
        return "Right Alt";
    default:
        return {};
    }
}

std::vector<KeyCode> InputRouter::keysFor(SDL_Keycode key, const KeyBindings& bindings) {
    const std::string name = keyName(key);
    std::vector<KeyCode> keys;
    if (name.empty()) return keys;
    // Keys with a fixed meaning on screens and dialogs keep it, bound or not.
    if (name == "Space") keys.push_back(KeyCode::Space);
    if (name == "Escape") keys.push_back(KeyCode::Escape);
    if (name == "Return") keys.push_back(KeyCode::Return);
    if (name == "Down") keys.push_back(KeyCode::DownArrow);
    if (const KeyBindings::Action* action = bindings.actionFor(name)) keys.push_back(action->code);
    return keys;
}

void InputRouter::hold(KeyCode key, int source) {
    std::set<int>& who = holders_[key];
    const bool first = who.empty();
    who.insert(source);
    if (first) Input::press(key);
}

void InputRouter::letGo(KeyCode key, int source) {
    auto it = holders_.find(key);
    if (it == holders_.end() || it->second.erase(source) == 0) return;
    if (it->second.empty()) {
        holders_.erase(it);
        Input::release(key);
    }
}

void InputRouter::releaseAll() {
    for (const auto& [key, who] : holders_)
        Input::release(key);
    holders_.clear();
    keyHeld_.clear();
    if (pointerHeld_) {
        // A press cut short by losing focus is not a tap.
        pressed_ = nullptr;
        slider_ = nullptr;
        scroll_ = nullptr;
        pointerHeld_ = false;
        Input::setPointer(pointer_.x, pointer_.y, false);
    }
}

void InputRouter::pointerDown(Vec2 p) {
    pointer_ = p;
    pointerHeld_ = true;
    Input::setPointer(p.x, p.y, true);
    Selectable* target = selectableAt(p);
    pressed_ = target;
    dragging_ = false;
    dragDistance_ = 0.0f;
    lastDrag_ = p;
    // A press anywhere but the field being edited ends its edit.
    if (InputField* focused = InputField::focusedField(); focused && focused != target) focused->endEdit();
    slider_ = dynamic_cast<Slider*>(target);
    if (Slider* s = slider_.get(); s && s->isUsable())
        s->setValueFromPoint(p);
    else
        slider_ = nullptr;
    scroll_ = slider_ ? nullptr : UIRaycaster::handlerAt<ScrollRect>(p);
}

void InputRouter::pointerMove(Vec2 p) {
    pointer_ = p;
    Input::setPointer(p.x, p.y, pointerHeld_);
    if (!pointerHeld_) return;
    if (Slider* s = slider_.get()) {
        s->setValueFromPoint(p);
        return;
    }
    if (ScrollRect* scroll = scroll_.get()) {
        const Vec2 delta = p - lastDrag_;
        dragDistance_ += delta.magnitude();
        if (!dragging_ && dragDistance_ > tapSlop) dragging_ = true;
        if (dragging_) scroll->scrollBy(delta);
        lastDrag_ = p;
    }
}

void InputRouter::pointerUp(Vec2 p) {
    pointer_ = p;
    const bool wasHeld = pointerHeld_;
    pointerHeld_ = false;
    Input::setPointer(p.x, p.y, false);
    Selectable* pressed = pressed_.get();
    const bool tap = wasHeld && !slider_ && !dragging_;
    pressed_ = nullptr;
    slider_ = nullptr;
    scroll_ = nullptr;
    dragging_ = false;
    if (!tap || !pressed || selectableAt(p) != pressed) return;
    if (auto* field = dynamic_cast<InputField*>(pressed)) {
        if (field->isUsable()) field->activate();
        return;
    }
    UIRaycaster::clickAt(p);
}

void InputRouter::letGoSources(int first, int end) {
    std::vector<std::pair<KeyCode, int>> held;
    for (const auto& [key, who] : holders_)
        for (int source : who)
            if (source >= first && source < end) held.push_back({key, source});
    for (const auto& [key, source] : held)
        letGo(key, source);
}

void InputRouter::typeText(const char* utf8) {
    if (InputField* field = InputField::focusedField()) field->typeText(utf8);
}

bool InputRouter::wantsText() {
    return InputField::focusedField() != nullptr;
}

void InputRouter::wheel(float dx, float dy) {
    ScrollRect* scroll = UIRaycaster::handlerAt<ScrollRect>(pointer_);
    if (!scroll) return;
    // Wheel down shows what lies below; a sideways-only view takes the wheel sideways.
    Vec2 delta{dx * -wheelStep, dy * wheelStep};
    if (!scroll->vertical() && scroll->horizontal() && dx == 0.0f) delta = {dy * wheelStep, 0.0f};
    scroll->scrollBy(delta);
}

void InputRouter::keyboard(SDL_Keycode sym, bool down, bool repeat) {
    // Printable keys are their character, the others a scancode with a flag bit: both fit below 0x800.
    const int source =
        keyboardSource + static_cast<int>(sym & 0x3ff) + ((sym & SDLK_SCANCODE_MASK) != 0 ? 0x400 : 0);
    if (down && repeat) {
        // Held keys repeat only for editing text.
        if (InputField* f = InputField::focusedField(); f && sym == SDLK_BACKSPACE) f->backspace();
        return;
    }
    if (InputField* field = InputField::focusedField(); field && down) {
        // While typing, keys edit the text rather than steer the hero.
        switch (sym) {
        case SDLK_BACKSPACE:
            field->backspace();
            return;
        case SDLK_RETURN:
        case SDLK_KP_ENTER:
        case SDLK_ESCAPE:
            field->endEdit();
            return;
        default:
            return;
        }
    }
    if (!down) {
        // What the key pressed, even when it was rebound meanwhile.
        auto it = keyHeld_.find(source);
        if (it == keyHeld_.end()) return;
        const std::vector<KeyCode> held = std::move(it->second);
        keyHeld_.erase(it);
        for (KeyCode key : held)
            letGo(key, source);
        return;
    }
    KeyBindings& bindings = KeyBindings::shared();
    if (!bindings.capturing().empty()) {
        // The settings wait for a key: this press is it, not a move.
        if (const std::string name = keyName(sym); !name.empty()) {
            Input::setLastDevice(InputDevice::Keyboard);
            bindings.capture(name);
        }
        return;
    }
    std::vector<KeyCode> keys = keysFor(sym, bindings);
    if (keys.empty()) return;
    Input::setLastDevice(InputDevice::Keyboard);
    for (KeyCode key : keys)
        hold(key, source);
    std::vector<KeyCode>& held = keyHeld_[source];
    held.insert(held.end(), keys.begin(), keys.end());
}
