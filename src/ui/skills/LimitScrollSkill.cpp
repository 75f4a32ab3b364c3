/*
 * Pulls the strip's anchored position back into minX..maxX and its y back to 0, so -250 becomes
 * -190 and 200 becomes 173.
 */
#include "ui/skills/LimitScrollSkill.h"

#include <algorithm>
#include <cmath>

#include "platform/core/GameObject.h"
#include "platform/ui/RectTransform.h"

void LimitScrollSkill::clamp() {
    RectTransform* strip = gameObject().getComponent<RectTransform>();
    if (strip == nullptr) return;
    const Vec2 at = strip->anchoredPosition();
    // NaN is caught first because std::clamp would hand it back unchanged.
    const float x = std::isnan(at.x) ? 0.0f : std::clamp(at.x, minX, maxX);
    if (at.x != x || at.y != 0.0f) strip->setAnchoredPosition({x, 0.0f});
}
