/*
 * Works out whether a sprite is to be drawn and where its box lies in the world.
 */
#include "platform/render/SpriteRenderer.h"

#include <cmath>

#include "platform/core/Transform.h"

bool SpriteRenderer::visible() const {
    return isActiveAndEnabled() && !sprite_.empty() && size_.x > 0.0f && size_.y > 0.0f && tint_.a > 0.0f;
}

Vec3 SpriteRenderer::worldCentre() const {
    const Transform& t = transform();
    return t.position() + Vec3::scale(t.lossyScale(), offset_);
}

Vec3 SpriteRenderer::worldSize() const {
    const Vec3 scale = transform().lossyScale();
    // A mirrored object has a negative scale: size 2 at scale -1.5 still gives width 3.
    return {std::fabs(size_.x * scale.x), std::fabs(size_.y * scale.y), 0.0f};
}
