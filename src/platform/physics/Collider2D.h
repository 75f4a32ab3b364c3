#pragma once
#include <cstdint>
#include <memory>

#include "platform/core/Behaviour.h"
#include "platform/core/Vec3.h"

class Physics2D;
class Rigidbody2D;

// A box or circle in the xy plane that the physics world tests for overlaps. It takes part while it is
// active and enabled and, when it belongs to a body, while that body is simulated. Its place is the
// object's world position plus `offset` (both scaled by the object's scale); rotation is ignored.
// A trigger reports onTriggerEnter2D to both objects' behaviours when an overlap begins; a solid
// collider on an object tagged "platform" is a floor dynamic bodies rest on.
class Collider2D : public Behaviour {
  public:
    // Where the collider sits this moment, in world units, as an axis-aligned box or a circle.
    struct Shape {
        bool circle = false;
        float x = 0.0f; // centre
        float y = 0.0f;
        float halfWidth = 0.0f; // boxes
        float halfHeight = 0.0f;
        float radius = 0.0f; // circles

        float minX() const { return x - (circle ? radius : halfWidth); }
        float maxX() const { return x + (circle ? radius : halfWidth); }
        float minY() const { return y - (circle ? radius : halfHeight); }
        float maxY() const { return y + (circle ? radius : halfHeight); }
        // Touching counts as overlapping.
        bool overlaps(const Shape& other) const;
        bool containsPoint(float px, float py) const;
    };

    Collider2D();
    ~Collider2D() override;

    Vec3 offset() const { return offset_; }
    void setOffset(const Vec3& offset) { offset_ = offset; }
    bool isTrigger() const { return isTrigger_; }
    void setIsTrigger(bool on) { isTrigger_ = on; }

    virtual Shape worldShape() const = 0;
    bool overlapPoint(const Vec3& point) const;
    // The body on this object or the nearest parent, if any.
    Rigidbody2D* attachedRigidbody() const;

    void onEnable() override;
    void onDisable() override;

  private:
    friend class Physics2D;
    Vec3 offset_ = Vec3::zero();
    bool isTrigger_ = false;
    uint32_t id_;
    uint32_t leftAt_ = 0;            // the world's step stamp when it last left the world; 0 never
    std::weak_ptr<Physics2D> world_; // set while registered
    // The attached body, looked up once while registered: the world asks for it every step. The world
    // forgets it whenever a body joins or leaves (a collider moved under another body while enabled
    // keeps the old answer until then).
    mutable Rigidbody2D* body_ = nullptr;
    mutable bool bodyKnown_ = false;
    static uint32_t nextId_;
};
