/*
 * Turns health into a bar fraction against the full health given to reset: 30 of 120 shows 0.25.
 */
#include "platform/render/HealthBar.h"

#include <algorithm>

void HealthBar::reset(int32_t fullHealth, bool boss) {
    full_ = fullHealth;
    boss_ = boss;
    fraction_ = 1.0f;
    shown_ = false;
}

void HealthBar::setHealth(int32_t hp) {
    fraction_ = full_ > 0 ? std::clamp(static_cast<float>(hp) / static_cast<float>(full_), 0.0f, 1.0f) : 0.0f;
    shown_ = hp > 0;
}
