/*
 * Derives a figure's facing and flash by walking from its own transform up through its parents.
 */
#include "platform/render/FigureRenderer.h"

#include <cmath>
#include <numbers>

#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/render/HitFlash.h"

float FigureRenderer::facing() const {
    float yaw = 0.0f;
    for (const Transform* t = &transform(); t; t = t->parent())
        yaw += t->localEulerAngles().y;
    // Turns add up: 180 on both object and parent makes 360, cosine 1, facing right.
    return std::cos(yaw * std::numbers::pi_v<float> / 180.0f) >= 0.0f ? 1.0f : -1.0f;
}

float FigureRenderer::flash() const {
    for (const Transform* t = &transform(); t; t = t->parent())
        if (const HitFlash* f = t->gameObject().getComponent<HitFlash>()) return f->strength();
    return 0.0f;
}
