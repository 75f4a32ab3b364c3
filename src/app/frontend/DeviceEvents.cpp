/*
 * Translates SDL events into calls on the input router. Keyboard, text, mouse and wheel pass
 * nearly straight through, while one finger acts as the pointer and pads are turned into held
 * keys. Each pad button or stick direction holds its key under a source number of its own, built
 * from the pad's instance id, so that everything a pad holds can be let go when it is unplugged.
 * The open pads and the finger being followed are the state kept between events.
 */
#include "app/frontend/DeviceEvents.h"

#include <string>

#include "app/frontend/InputRouter.h"
#include "platform/core/Log.h"
#include "platform/ui/Canvas.h"

namespace {

// Sources of held keys, above the keyboard's.
constexpr int controllerSource = 0x20000;
// Pad buttons take 64 numbers a pad from the base above, which leaves room for 1024 pad ids before
// this base is reached.
constexpr int stickSource = 0x30000;

// Stick travel (of 32767) that presses a direction, and the lower one that lets it go again.
constexpr int stickPress = 16000;
// The gap between the two thresholds keeps a stick resting near the edge from pressing and
// releasing over and over.
constexpr int stickRelease = 11000;

} // namespace

DeviceEvents::~DeviceEvents() {
    for (auto& [id, pad] : controllers_)
        SDL_GameControllerClose(pad);
}

// Calls SDL only when the wish changes, so it can be run again and again at no cost.
void DeviceEvents::syncTextInput() {
    const bool want = InputRouter::wantsText();
    if (want == textInput_) return;
    textInput_ = want;
    if (want)
        SDL_StartTextInput();
    else
        SDL_StopTextInput();
}

void DeviceEvents::controllerButton(const SDL_ControllerButtonEvent& e, bool down, InputRouter& router) {
    std::optional<KeyCode> key;
    switch (e.button) {
    case SDL_CONTROLLER_BUTTON_DPAD_LEFT:
        key = KeyCode::LeftArrow;
        break;
    case SDL_CONTROLLER_BUTTON_DPAD_RIGHT:
        key = KeyCode::RightArrow;
        break;
    case SDL_CONTROLLER_BUTTON_DPAD_UP:
        key = KeyCode::UpArrow;
        break;
    case SDL_CONTROLLER_BUTTON_DPAD_DOWN:
        key = KeyCode::DownArrow;
        break;
    case SDL_CONTROLLER_BUTTON_A:
        key = KeyCode::UpArrow;
        break; // jump
    case SDL_CONTROLLER_BUTTON_X:
        key = KeyCode::V;
        break; // attack
    case SDL_CONTROLLER_BUTTON_LEFTSHOULDER:
        key = KeyCode::Alpha1;
        break;
    case SDL_CONTROLLER_BUTTON_RIGHTSHOULDER:
        key = KeyCode::Alpha2;
        break;
    case SDL_CONTROLLER_BUTTON_Y:
        key = KeyCode::Alpha3;
        break;
    case SDL_CONTROLLER_BUTTON_B:
        key = KeyCode::Alpha4;
        break;
    case SDL_CONTROLLER_BUTTON_START:
        key = KeyCode::Escape;
        break;
    default:
        break;
    }
    // Buttons without a key are dropped here, before they can count as use of the pad.
    if (!key) return;
    if (down) Input::setLastDevice(InputDevice::Pad);
    // Pad 2 with button 6 gives 131072 + 128 + 6 = 131206. The D-pad's up and the A button both
    // hold the up arrow, but under different sources, so the router can tell them apart.
    const int source = controllerSource + static_cast<int>(e.which) * 64 + e.button;
    if (down)
        router.hold(*key, source);
    else
        router.letGo(*key, source);
}

void DeviceEvents::controllerAxis(const SDL_ControllerAxisEvent& e, InputRouter& router) {
    // Sticks and the trigger take 16 numbers a pad: 0 and 1 for the horizontal axis, 2 and 3 for
    // the vertical, 4 for the trigger.
    const int base = stickSource + static_cast<int>(e.which) * 16;
    // Treats one axis as two opposite keys, each with its own press and release test. At -17000
    // the negative key is held, at -12000 it stays held, and at -10000 it is let go. A jump
    // straight to 20000 releases the negative key and presses the positive one in the same event.
    auto pair = [&](KeyCode negative, KeyCode positive, int slot) {
        const int v = e.value;
        if (v <= -stickPress || v >= stickPress) Input::setLastDevice(InputDevice::Pad);
        if (v <= -stickPress)
            router.hold(negative, base + slot);
        else if (v > -stickRelease)
            router.letGo(negative, base + slot);
        if (v >= stickPress)
            router.hold(positive, base + slot + 1);
        else if (v < stickRelease)
            router.letGo(positive, base + slot + 1);
    };
    switch (e.axis) {
    case SDL_CONTROLLER_AXIS_LEFTX:
        pair(KeyCode::LeftArrow, KeyCode::RightArrow, 0);
        break;
    case SDL_CONTROLLER_AXIS_LEFTY:
        pair(KeyCode::UpArrow, KeyCode::DownArrow, 2);
        break; // y grows downwards
    case SDL_CONTROLLER_AXIS_TRIGGERRIGHT:
        // The fifth skill.
        if (e.value >= stickPress)
            router.hold(KeyCode::Alpha5, base + 4);
        else if (e.value < stickRelease)
            router.letGo(KeyCode::Alpha5, base + 4);
        break;
    default:
        break;
    }
}

void DeviceEvents::closeController(SDL_JoystickID id, InputRouter& router) {
    auto it = controllers_.find(id);
    // A removed device that was never opened here has nothing to release.
    if (it == controllers_.end()) return;
    // Whatever the pad held goes with it.
    const int pad = static_cast<int>(id);
    // The second bound is the next pad's first number: for pad 2 the buttons run from 131200 up to
    // 131264.
    router.letGoSources(controllerSource + pad * 64, controllerSource + (pad + 1) * 64);
    router.letGoSources(stickSource + pad * 16, stickSource + (pad + 1) * 16);
    SDL_GameControllerClose(it->second);
    controllers_.erase(it);
}

void DeviceEvents::handle(const SDL_Event& e, InputRouter& router) {
    switch (e.type) {
    case SDL_KEYDOWN:
    case SDL_KEYUP:
        router.keyboard(e.key.keysym.sym, e.type == SDL_KEYDOWN, e.key.repeat != 0);
        break;
    case SDL_TEXTINPUT:
        router.typeText(e.text.text);
        break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
        // Touches arrive as finger events too; their mouse copies are left out.
        if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT) break;
        if (e.type == SDL_MOUSEBUTTONDOWN)
            router.pointerDown({static_cast<float>(e.button.x), static_cast<float>(e.button.y)});
        else
            router.pointerUp({static_cast<float>(e.button.x), static_cast<float>(e.button.y)});
        break;
    case SDL_MOUSEMOTION:
        if (e.motion.which == SDL_TOUCH_MOUSEID) break;
        router.pointerMove({static_cast<float>(e.motion.x), static_cast<float>(e.motion.y)});
        break;
    case SDL_MOUSEWHEEL:
        router.wheel(e.wheel.preciseX, e.wheel.preciseY);
        break;
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP: {
        // With a logical size set, SDL gives finger positions as fractions of the letterboxed canvas.
        const Vec2 p{e.tfinger.x * Canvas::referenceWidth, e.tfinger.y * Canvas::referenceHeight};
        if (e.type == SDL_FINGERDOWN) {
            if (finger_) break; // one pointer: later fingers are ignored
            // Only this finger's moves and lift are followed until it goes up.
            finger_ = e.tfinger.fingerId;
            Input::setLastDevice(InputDevice::Touch);
            router.pointerDown(p);
        } else if (finger_ && *finger_ == e.tfinger.fingerId) {
            if (e.type == SDL_FINGERMOTION) {
                router.pointerMove(p);
            } else {
                // Frees the pointer, so the next finger to touch down can take it.
                finger_.reset();
                router.pointerUp(p);
            }
        }
        break;
    }
    case SDL_CONTROLLERDEVICEADDED:
        // When a device is added, SDL gives its index in the device list; when it is removed, its
        // instance id. The map is keyed by instance id, so that id has to be read from the opened
        // pad.
        if (SDL_GameController* pad = SDL_GameControllerOpen(e.cdevice.which)) {
            const SDL_JoystickID id = SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(pad));
            // Opening a pad that is already open returns the same handle with one more reference,
            // and this close gives that reference back while the stored handle stays valid.
            if (controllers_.count(id))
                SDL_GameControllerClose(pad);
            else {
                controllers_[id] = pad;
                const char* name = SDL_GameControllerName(pad);
                Log::info(std::string("input: controller connected: ") + (name ? name : "unnamed"));
            }
        }
        break;
    case SDL_CONTROLLERDEVICEREMOVED:
        closeController(e.cdevice.which, router);
        break;
    case SDL_CONTROLLERBUTTONDOWN:
    case SDL_CONTROLLERBUTTONUP:
        controllerButton(e.cbutton, e.type == SDL_CONTROLLERBUTTONDOWN, router);
        break;
    case SDL_CONTROLLERAXISMOTION:
        controllerAxis(e.caxis, router);
        break;
    default:
        break;
    }
}

void DeviceEvents::releaseAll(InputRouter& router) {
    // With the finger forgotten, its later moves and lift are ignored, and a new touch is needed
    // to press again. The pads stay open.
    finger_.reset();
    router.releaseAll();
}
