#pragma once
#include <cstdint>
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

    // Units per second; z unused.
    Vec3 velocity() const { return velocity_; }
    void setVelocity(const Vec3& velocity) { velocity_ = velocity; }
    // Degrees per second about z.
    float angularVelocity() const { return angularVelocity_; }
    void setAngularVelocity(float degreesPerSecond) { angularVelocity_ = degreesPerSecond; }
    // Forces divide by it; not above 0 counts as 1.
    float mass() const { return mass_; }
    void setMass(float mass) { mass_ = mass; }
    float gravityScale() const { return gravityScale_; }
    void setGravityScale(float scale) { gravityScale_ = scale; }
    // While resting on a platform the horizontal speed falls by friction × |gravity| per second.
    float friction() const { return friction_; }
    void setFriction(float friction) { friction_ = friction; }
    bool isKinematic() const { return isKinematic_; }
    void setIsKinematic(bool on) { isKinematic_ = on; }
    bool simulated() const { return simulated_; }
    void setSimulated(bool on) { simulated_ = on; }
    RigidbodyConstraints2D constraints() const { return constraints_; }
    void setConstraints(RigidbodyConstraints2D constraints) { constraints_ = constraints; }

    // Velocity changes on a frozen axis are dropped. Force waits for the next step that moves game time.
    void addForce(const Vec3& force, ForceMode2D mode = ForceMode2D::Force);
    // It came to rest on a platform in the last step.
    bool isGrounded() const { return grounded_; }

    void onEnable() override;
    void onDisable() override;

  private:
    friend class Physics2D;
    Vec3 velocity_ = Vec3::zero();
    float angularVelocity_ = 0.0f;
    float mass_ = 1.0f;
    float gravityScale_ = 1.0f;
    float friction_ = 0.4f;
    bool isKinematic_ = false;
    bool simulated_ = true;
    RigidbodyConstraints2D constraints_ = RigidbodyConstraints2D::None;
    Vec3 pendingForce_ = Vec3::zero();
    bool grounded_ = false;
    std::weak_ptr<Physics2D> world_; // set while registered
    uint32_t slot_ = ~0u;            // its place in the world's list, ~0u while it is not in it
};
