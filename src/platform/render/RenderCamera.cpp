/*
 * Gives the view point and a fading shake over it. shake records strength, length and start time,
 * and the offset is computed from the game clock on each call, so nothing needs updating per
 * frame.
 */
#include "platform/render/RenderCamera.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Time.h"
#include "platform/core/Transform.h"

Current<RenderCamera> RenderCamera::current_;

RenderCamera::RenderCamera() {
    current_.set(this);
}

RenderCamera::~RenderCamera() {
    current_.clear(this);
}

Vec3 RenderCamera::viewPosition() const {
    return viewSet_ ? view_ : transform().position();
}

void RenderCamera::setViewPosition(Vec3 position) {
    view_ = position;
    viewSet_ = true;
}

void RenderCamera::shake(float strength, float seconds) {
    shakeStrength_ = std::max(0.0f, strength);
    shakeSeconds_ = std::max(0.0f, seconds);
    shakeStart_ = Time::time();
}

float RenderCamera::shakeStrength() const {
    // Avoids dividing by zero, and is how stopShake takes effect.
    if (shakeSeconds_ <= 0.0f) return 0.0f;
    const float k = (Time::time() - shakeStart_) / shakeSeconds_;
    // A 2 second shake of 0.4 is at 0.3 after half a second.
    return k >= 1.0f ? 0.0f : shakeStrength_ * (1.0f - std::max(0.0f, k));
}

Vec3 RenderCamera::shakeOffset() const {
    const float s = shakeStrength();
    if (s <= 0.0f) return Vec3::zero();
    // Two unrelated rates, so the wobble never settles into a line.
    const float t = Time::time() - shakeStart_;
    // Each axis stays within s either way.
    return {s * std::sin(t * 71.0f), s * std::sin(t * 53.0f + 1.3f), 0.0f};
}
