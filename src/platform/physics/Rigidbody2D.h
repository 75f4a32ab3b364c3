#pragma once
#include <memory>

#include "platform/core/Behaviour.h"
#include "platform/core/Vec3.h"
#include "platform/physics/ForceMode2D.h"
#include "platform/physics/RigidbodyConstraints2D.h"

class Physics2D;

// A body the physics world moves each step by game time (nothing moves while the time scale is 0).
// Dynamic bodies fall under the world's gravity × gravityScale, take forces, and rest on solid colliders
// of objects tagged "platform" when they come down onto them from above; kinematic bodies move only by
// their velocity. A body that is not simulated does not move, and its colliders take no part in contacts.
class Rigidbody2D : public Behaviour {
  public:
    Rigidbody2D() = default;
    ~Rigidbody2D() override;

    Vec3 velocity = Vec3::zero(); // units per second; z unused
    float angularVelocity = 0.0f; // degrees per second about z
    float mass = 1.0f;            // forces divide by it; not above 0 counts as 1
    float gravityScale = 1.0f;
    // While resting on a platform the horizontal speed falls by friction × |gravity| per second.
    float friction = 0.4f;
    bool isKinematic = false;
    bool simulated = true;
    RigidbodyConstraints2D constraints = RigidbodyConstraints2D::None;

    // Velocity changes on a frozen axis are dropped. Force waits for the next step that moves game time.
    void addForce(const Vec3& force, ForceMode2D mode = ForceMode2D::Force);
    // It came to rest on a platform in the last step.
    bool isGrounded() const { return grounded_; }

    void onEnable() override;
    void onDisable() override;

  private:
    friend class Physics2D;
    Vec3 pendingForce_ = Vec3::zero();
    bool grounded_ = false;
    std::weak_ptr<Physics2D> world_; // set while registered
};
