#pragma once
#include "platform/core/Vec3.h"
#include "platform/physics/Collider2D.h"

// An axis-aligned box; `size` is the full width and height (z unused) before the object's scale.
class BoxCollider2D : public Collider2D {
  public:
    BoxCollider2D() = default;
    explicit BoxCollider2D(const Vec3& boxSize, bool trigger = false) : size(boxSize) { isTrigger = trigger; }

    Vec3 size = Vec3::one();

    Shape worldShape() const override;
};
