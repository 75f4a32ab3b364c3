#include "app/frontend/InputRouter.h"

#include <cmath>
#include <vector>

#include "platform/core/Log.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/InputField.h"
#include "platform/ui/UIRaycaster.h"

namespace {

// Device sources of held keys.
constexpr int keyboardSource = 0x10000;
constexpr int controllerSource = 0x20000;
constexpr int stickSource = 0x30000;

// A drag shorter than this is still a tap.
constexpr float tapSlop = 10.0f;
constexpr float wheelStep = 48.0f;
// Stick travel (of 32767) that presses a direction, and the lower one that lets it go again.
constexpr int stickPress = 16000;
constexpr int stickRelease = 11000;

Selectable* selectableAt(Vec2 p) {
    return UIRaycaster::handlerAt<Selectable>(p);
}

} // namespace

InputRouter::~InputRouter() {
    for (auto& [id, pad] : controllers_)
        SDL_GameControllerClose(pad);
}

std::optional<KeyCode> InputRouter::keyFor(SDL_Keycode key) {
    switch (key) {
    case SDLK_LEFT: return KeyCode::LeftArrow;
    case SDLK_RIGHT: return KeyCode::RightArrow;
    case SDLK_UP: return KeyCode::UpArrow;
    case SDLK_DOWN: return KeyCode::DownArrow;
    case SDLK_SPACE: return KeyCode::Space;
    case SDLK_v: return KeyCode::V;
    case SDLK_ESCAPE: return KeyCode::Escape;
    case SDLK_RETURN:
    case SDLK_KP_ENTER: return KeyCode::Return;
    case SDLK_1:
    case SDLK_KP_1: return KeyCode::Alpha1;
    case SDLK_2:
    case SDLK_KP_2: return KeyCode::Alpha2;
    case SDLK_3:
    case SDLK_KP_3: return KeyCode::Alpha3;
    case SDLK_4:
    case SDLK_KP_4: return KeyCode::Alpha4;
    case SDLK_5:
    case SDLK_KP_5: return KeyCode::Alpha5;
    default: return std::nullopt;
    }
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
    if (pointerHeld_) {
        // A press cut short by losing focus is not a tap.
        pressed_ = nullptr;
        slider_ = nullptr;
        scroll_ = nullptr;
        pointerHeld_ = false;
        finger_.reset();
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
    if (Slider* s = slider_.get(); s && s->isUsable()) s->setValueFromPoint(p);
    else slider_ = nullptr;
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

void InputRouter::wheel(float dx, float dy) {
    ScrollRect* scroll = UIRaycaster::handlerAt<ScrollRect>(pointer_);
    if (!scroll) return;
    // Wheel down shows what lies below; a sideways-only view takes the wheel sideways.
    Vec2 delta{dx * -wheelStep, dy * wheelStep};
    if (!scroll->vertical() && scroll->horizontal() && dx == 0.0f) delta = {dy * wheelStep, 0.0f};
    scroll->scrollBy(delta);
}

void InputRouter::syncTextInput() {
    const bool want = InputField::focusedField() != nullptr;
    if (want == textInput_) return;
    textInput_ = want;
    if (want) SDL_StartTextInput();
    else SDL_StopTextInput();
}

void InputRouter::keyEvent(const SDL_KeyboardEvent& e, bool down) {
    const int source = keyboardSource + static_cast<int>(e.keysym.scancode);
    if (down && e.repeat) {
        // Held keys repeat only for editing text.
        if (InputField* f = InputField::focusedField(); f && e.keysym.sym == SDLK_BACKSPACE) f->backspace();
        return;
    }
    if (InputField* field = InputField::focusedField(); field && down) {
        // While typing, keys edit the text rather than steer the hero.
        switch (e.keysym.sym) {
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
    const std::optional<KeyCode> key = keyFor(e.keysym.sym);
    if (!key) return;
    if (down) hold(*key, source);
    else letGo(*key, source);
}

void InputRouter::controllerButton(const SDL_ControllerButtonEvent& e, bool down) {
    std::optional<KeyCode> key;
    switch (e.button) {
    case SDL_CONTROLLER_BUTTON_DPAD_LEFT: key = KeyCode::LeftArrow; break;
    case SDL_CONTROLLER_BUTTON_DPAD_RIGHT: key = KeyCode::RightArrow; break;
    case SDL_CONTROLLER_BUTTON_DPAD_UP: key = KeyCode::UpArrow; break;
    case SDL_CONTROLLER_BUTTON_DPAD_DOWN: key = KeyCode::DownArrow; break;
    case SDL_CONTROLLER_BUTTON_A: key = KeyCode::UpArrow; break; // jump
    case SDL_CONTROLLER_BUTTON_X: key = KeyCode::V; break;       // attack
    case SDL_CONTROLLER_BUTTON_LEFTSHOULDER: key = KeyCode::Alpha1; break;
    case SDL_CONTROLLER_BUTTON_RIGHTSHOULDER: key = KeyCode::Alpha2; break;
    case SDL_CONTROLLER_BUTTON_Y: key = KeyCode::Alpha3; break;
    case SDL_CONTROLLER_BUTTON_B: key = KeyCode::Alpha4; break;
    case SDL_CONTROLLER_BUTTON_START: key = KeyCode::Escape; break;
    default: break;
    }
    if (!key) return;
    const int source = controllerSource + static_cast<int>(e.which) * 64 + e.button;
    if (down) hold(*key, source);
    else letGo(*key, source);
}

void InputRouter::controllerAxis(const SDL_ControllerAxisEvent& e) {
    const int base = stickSource + static_cast<int>(e.which) * 16;
    auto pair = [&](KeyCode negative, KeyCode positive, int slot) {
        const int v = e.value;
        if (v <= -stickPress) hold(negative, base + slot);
        else if (v > -stickRelease) letGo(negative, base + slot);
        if (v >= stickPress) hold(positive, base + slot + 1);
        else if (v < stickRelease) letGo(positive, base + slot + 1);
    };
    switch (e.axis) {
    case SDL_CONTROLLER_AXIS_LEFTX: pair(KeyCode::LeftArrow, KeyCode::RightArrow, 0); break;
    case SDL_CONTROLLER_AXIS_LEFTY: pair(KeyCode::UpArrow, KeyCode::DownArrow, 2); break; // y grows downwards
    case SDL_CONTROLLER_AXIS_TRIGGERRIGHT:
        // The fifth skill.
        if (e.value >= stickPress) hold(KeyCode::Alpha5, base + 4);
        else if (e.value < stickRelease) letGo(KeyCode::Alpha5, base + 4);
        break;
    default: break;
    }
}

void InputRouter::closeController(SDL_JoystickID id) {
    auto it = controllers_.find(id);
    if (it == controllers_.end()) return;
    // Whatever the pad held goes with it.
    std::vector<std::pair<KeyCode, int>> held;
    for (const auto& [key, who] : holders_)
        for (int source : who) {
            const bool pad = source >= controllerSource + static_cast<int>(id) * 64 &&
                             source < controllerSource + static_cast<int>(id + 1) * 64;
            const bool stick = source >= stickSource + static_cast<int>(id) * 16 &&
                               source < stickSource + static_cast<int>(id + 1) * 16;
            if (pad || stick) held.push_back({key, source});
        }
    for (const auto& [key, source] : held)
        letGo(key, source);
    SDL_GameControllerClose(it->second);
    controllers_.erase(it);
}

void InputRouter::handle(const SDL_Event& e) {
    switch (e.type) {
    case SDL_KEYDOWN:
    case SDL_KEYUP:
        keyEvent(e.key, e.type == SDL_KEYDOWN);
        break;
    case SDL_TEXTINPUT:
        if (InputField* field = InputField::focusedField()) field->typeText(e.text.text);
        break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
        // Touches arrive as finger events too; their mouse copies are left out.
        if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT) break;
        if (e.type == SDL_MOUSEBUTTONDOWN) pointerDown({static_cast<float>(e.button.x), static_cast<float>(e.button.y)});
        else pointerUp({static_cast<float>(e.button.x), static_cast<float>(e.button.y)});
        break;
    case SDL_MOUSEMOTION:
        if (e.motion.which == SDL_TOUCH_MOUSEID) break;
        pointerMove({static_cast<float>(e.motion.x), static_cast<float>(e.motion.y)});
        break;
    case SDL_MOUSEWHEEL:
        wheel(e.wheel.preciseX, e.wheel.preciseY);
        break;
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP: {
        // With a logical size set, SDL gives finger positions as fractions of the letterboxed canvas.
        const Vec2 p{e.tfinger.x * Canvas::referenceWidth, e.tfinger.y * Canvas::referenceHeight};
        if (e.type == SDL_FINGERDOWN) {
            if (finger_) break; // one pointer: later fingers are ignored
            finger_ = e.tfinger.fingerId;
            pointerDown(p);
        } else if (finger_ && *finger_ == e.tfinger.fingerId) {
            if (e.type == SDL_FINGERMOTION) {
                pointerMove(p);
            } else {
                finger_.reset();
                pointerUp(p);
            }
        }
        break;
    }
    case SDL_CONTROLLERDEVICEADDED:
        if (SDL_GameController* pad = SDL_GameControllerOpen(e.cdevice.which)) {
            const SDL_JoystickID id = SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(pad));
            if (controllers_.count(id)) SDL_GameControllerClose(pad);
            else {
                controllers_[id] = pad;
                const char* name = SDL_GameControllerName(pad);
                Log::info(std::string("input: controller connected: ") + (name ? name : "unnamed"));
            }
        }
        break;
    case SDL_CONTROLLERDEVICEREMOVED:
        closeController(e.cdevice.which);
        break;
    case SDL_CONTROLLERBUTTONDOWN:
    case SDL_CONTROLLERBUTTONUP:
        controllerButton(e.cbutton, e.type == SDL_CONTROLLERBUTTONDOWN);
        break;
    case SDL_CONTROLLERAXISMOTION:
        controllerAxis(e.caxis);
        break;
    default:
        break;
    }
}
