#pragma once
#include "platform/core/Vec3.h"
#include "platform/physics/Collider2D.h"

// An axis-aligned box; `size` is the full width and height (z unused) before the object's scale.
class BoxCollider2D : public Collider2D {
  public:
    BoxCollider2D() = default;
    explicit BoxCollider2D(const Vec3& boxSize, bool trigger = false) : size_(boxSize) {
        setIsTrigger(trigger);
    }

    Vec3 size() const { return size_; }
    void setSize(const Vec3& size) { size_ = size; }

    Shape worldShape() const override;

  private:
    Vec3 size_ = Vec3::one();
};
