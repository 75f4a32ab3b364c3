/*
 * Shapes a tween's progress with one formula per curve, after clamping it so that input outside
 * the range rests at an end value.
 */
#include "platform/anim/Ease.h"

#include <algorithm>

float evaluateEase(Ease ease, float t) {
    t = std::clamp(t, 0.0f, 1.0f);
    switch (ease) {
    case Ease::Linear:
        return t;
    case Ease::InQuad:
        return t * t;
    case Ease::OutQuad:
        return t * (2.0f - t);
    case Ease::InOutQuad:
        return t < 0.5f ? 2.0f * t * t : 1.0f - 2.0f * (1.0f - t) * (1.0f - t);
    case Ease::OutBack: {
        // The usual overshoot of about 10 %.
        constexpr float c1 = 1.70158f;
        constexpr float c3 = c1 + 1.0f;
        const float u = t - 1.0f;
        // At t = 0, u is -1: 1 - 2.70158 + 1.70158 = 0.
        return 1.0f + c3 * u * u * u + c1 * u * u;
    }
    }
    return t;
}
