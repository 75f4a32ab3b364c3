/*
 * Turns key and pointer events into state that stays steady for one frame. `held_` lasts across
 * frames, while `down_` and `up_` describe the current one. `press` and `release` go through
 * `change`, which applies the event or queues it, and `endFrame` clears the one-frame sets before
 * it replays the queue.
 */
#include "platform/input/Input.h"

std::set<KeyCode> Input::held_;
std::set<KeyCode> Input::down_;
std::set<KeyCode> Input::up_;
std::deque<std::pair<KeyCode, bool>> Input::queue_;
Vec3 Input::pointer_ = Vec3::zero();
bool Input::pointerHeld_ = false;
bool Input::pointerDown_ = false;
bool Input::pointerUp_ = false;
std::function<Vec3(const Vec3&)> Input::toWorld_;
InputDevice Input::lastDevice_ = InputDevice::Touch;

void Input::press(KeyCode key) {
    change(key, true);
}

void Input::release(KeyCode key) {
    change(key, false);
}

bool Input::apply(KeyCode key, bool down) {
    // A key that already changed this frame waits for the next one.
    if (down_.count(key) > 0 || up_.count(key) > 0) return false;
    if (down) {
        // Pressing a key that is already held adds nothing to `down_`, so repeated press events do
        // not count as new presses.
        if (held_.insert(key).second) down_.insert(key);
    } else if (held_.erase(key) > 0) {
        up_.insert(key);
    }
    return true;
}

void Input::change(KeyCode key, bool down) {
    // Changes of one key keep their order: behind any of its changes still waiting.
    for (const auto& [k, d] : queue_)
        if (k == key) {
            // Press, release, press within one frame: the first applies and the other two wait.
            // `endFrame` then applies the release and queues the last press again for the frame
            // after.
            queue_.emplace_back(key, down);
            return;
        }
    if (!apply(key, down)) queue_.emplace_back(key, down);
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
    // The waiting changes, each key's first one now.
    std::deque<std::pair<KeyCode, bool>> waiting;
    // The queue is emptied first because `change` reads it and may add to it during the replay.
    waiting.swap(queue_);
    for (const auto& [key, down] : waiting)
        change(key, down);
}

void Input::reset() {
    held_.clear();
    queue_.clear();
    down_.clear();
    up_.clear();
    pointer_ = Vec3::zero();
    pointerHeld_ = false;
    pointerDown_ = false;
    pointerUp_ = false;
    toWorld_ = nullptr;
}
