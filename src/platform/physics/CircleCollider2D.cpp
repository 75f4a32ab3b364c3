/*
 * Places the circle in world units; radius 0.5 under scale (2, -3) becomes 0.5 * 3 = 1.5, the sign
 * being dropped.
 */
#include "platform/physics/CircleCollider2D.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Transform.h"

Collider2D::Shape CircleCollider2D::worldShape() const {
    const Transform& t = transform();
    const Vec3 scale = t.lossyScale();
    const Vec3 centre = t.position() + Vec3::scale(scale, offset());
    Shape s;
    s.circle = true;
    s.x = centre.x;
    s.y = centre.y;
    s.radius = std::fabs(radius_) * std::max(std::fabs(scale.x), std::fabs(scale.y));
    return s;
}
