/*
 * Fades linearly from the latest blow: 0.05 seconds after it, strength is about 0.67.
 */
#include "platform/render/HitFlash.h"

#include <algorithm>

#include "platform/core/Time.h"

void HitFlash::flash() {
    at_ = Time::time();
}

float HitFlash::strength() const {
    // Negative means not struck yet.
    if (at_ < 0.0f) return 0.0f;
    return std::clamp(1.0f - (Time::time() - at_) / duration, 0.0f, 1.0f);
}
