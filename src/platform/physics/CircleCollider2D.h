#pragma once
#include "platform/physics/Collider2D.h"

// A circle; the radius grows with the larger of the object's x and y scales.
class CircleCollider2D : public Collider2D {
  public:
    CircleCollider2D() = default;
    explicit CircleCollider2D(float circleRadius, bool trigger = false) : radius_(circleRadius) {
        setIsTrigger(trigger);
    }

    float radius() const { return radius_; }
    void setRadius(float radius) { radius_ = radius; }

    Shape worldShape() const override;

  private:
    float radius_ = 0.5f;
};
