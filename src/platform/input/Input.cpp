#include "platform/input/Input.h"

std::set<KeyCode> Input::held_;
std::set<KeyCode> Input::down_;
std::set<KeyCode> Input::up_;
Vec3 Input::pointer_ = Vec3::zero();
bool Input::pointerHeld_ = false;
bool Input::pointerDown_ = false;
bool Input::pointerUp_ = false;
std::function<Vec3(const Vec3&)> Input::toWorld_;

void Input::press(KeyCode key) {
    if (held_.insert(key).second) down_.insert(key);
}

void Input::release(KeyCode key) {
    if (held_.erase(key) > 0) up_.insert(key);
}

void Input::setPointer(float x, float y, bool pressed) {
    pointer_ = {x, y, 0.0f};
    if (pressed && !pointerHeld_) pointerDown_ = true;
    if (!pressed && pointerHeld_) pointerUp_ = true;
    pointerHeld_ = pressed;
}

Vec3 Input::pointerWorldPosition() {
    return toWorld_ ? toWorld_(pointer_) : pointer_;
}

void Input::setPointerToWorld(std::function<Vec3(const Vec3& canvas)> convert) {
    toWorld_ = std::move(convert);
}

void Input::endFrame() {
    down_.clear();
    up_.clear();
    pointerDown_ = false;
    pointerUp_ = false;
}

void Input::reset() {
    held_.clear();
    down_.clear();
    up_.clear();
    pointer_ = Vec3::zero();
    pointerHeld_ = false;
    pointerDown_ = false;
    pointerUp_ = false;
    toWorld_ = nullptr;
}
