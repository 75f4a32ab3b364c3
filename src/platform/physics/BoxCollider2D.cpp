/*
 * Turns size, offset and the object's scale into a world-space box; a negative scale mirrors the
 * offset but still gives positive half extents.
 */
#include "platform/physics/BoxCollider2D.h"

#include <cmath>

#include "platform/core/Transform.h"

Collider2D::Shape BoxCollider2D::worldShape() const {
    const Transform& t = transform();
    const Vec3 scale = t.lossyScale();
    const Vec3 centre = t.position() + Vec3::scale(scale, offset());
    Shape s;
    s.x = centre.x;
    s.y = centre.y;
    s.halfWidth = std::fabs(size_.x * scale.x) * 0.5f;
    s.halfHeight = std::fabs(size_.y * scale.y) * 0.5f;
    return s;
}
