#include "platform/input/Input.h"

std::set<KeyCode> Input::held_;
std::set<KeyCode> Input::down_;
std::set<KeyCode> Input::up_;

void Input::press(KeyCode key) {
    if (held_.insert(key).second) down_.insert(key);
}

void Input::release(KeyCode key) {
    if (held_.erase(key) > 0) up_.insert(key);
}

void Input::endFrame() {
    down_.clear();
    up_.clear();
}

void Input::reset() {
    held_.clear();
    down_.clear();
    up_.clear();
}
