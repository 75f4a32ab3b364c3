/*
 * Runs a clock through one named state at a time and reports its end through callbacks. Both play
 * and setStates restart the clock and raise serial_, which advance compares after a callback to
 * learn whether its state is still the one running.
 */
#include "platform/anim/Animator.h"

#include <algorithm>

#include "platform/anim/AnimationSystem.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"

namespace {
// Caps the passes of a short looping state in one frame; time left after them is dropped.
constexpr int maxLoopsPerFrame = 64;
} // namespace

Animator::Animator(std::vector<State> states) {
    setStates(std::move(states));
}

// End callbacks stay registered, since they are keyed by state name and not tied to the list.
void Animator::setStates(std::vector<State> states) {
    states_ = std::move(states);
    current_ = states_.empty() ? std::string() : states_.front().name;
    time_ = 0.0f;
    complete_ = false;
    ++serial_;
}

const Animator::State* Animator::find(const std::string& name) const {
    for (const State& s : states_)
        if (s.name == name) return &s;
    return nullptr;
}

bool Animator::hasState(const std::string& state) const {
    return find(state) != nullptr;
}

bool Animator::play(const std::string& state) {
    if (!find(state)) {
        Log::warning("Animator on '" + gameObject().name() + "': no state '" + state + "'");
        return false;
    }
    current_ = state;
    time_ = 0.0f;
    complete_ = false;
    ++serial_;
    return true;
}

void Animator::setEndCallback(const std::string& state, std::function<void()> callback) {
    if (callback)
        endCallbacks_[state] = std::move(callback);
    else
        endCallbacks_.erase(state);
}

void Animator::advance(float dt, float unscaledDt) {
    if (complete_ || current_.empty()) return;
    const State* state = find(current_);
    if (!state) return;
    // A negative speed counts as 0, so time never runs backwards.
    const float step = (unscaledTime_ ? unscaledDt : dt) * std::max(speed_, 0.0f);
    if (!(step > 0.0f)) return;
    const unsigned serial = serial_;
    float target = time_ + step;
    for (int loops = 0; loops < maxLoopsPerFrame; ++loops) {
        if (target < state->length) {
            time_ = target;
            return;
        }
        // Time and completion are set before the callback, so it sees the state at its end.
        time_ = state->length;
        if (!state->loop) complete_ = true;
        if (auto it = endCallbacks_.find(current_); it != endCallbacks_.end()) {
            const std::function<void()> callback = it->second; // it may replace itself
            callback();
            // The callback may have replaced states_, leaving the state pointer dangling, so this
            // return must come before the pointer is used again.
            if (serial != serial_ || !isActiveAndEnabled()) return;
        }
        if (!state->loop) return;
        // A looping state of no length passes once a frame.
        if (!(state->length > 0.0f)) {
            time_ = 0.0f;
            return;
        }
        // With length 0.5 and target 1.2, two passes end here and the third stops at 0.2.
        target -= state->length;
        time_ = 0.0f;
    }
}

void Animator::onEnable() {
    AnimationSystem::install().add(*this);
}

void Animator::onDisable() {
    if (AnimationSystem* system = AnimationSystem::find()) system->remove(*this);
}
