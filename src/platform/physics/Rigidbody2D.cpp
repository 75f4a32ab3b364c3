/*
 * Joins and leaves the physics world as the body is enabled, disabled or destroyed, and takes
 * forces. The weak world pointer lets a body outlive its world.
 */
#include "platform/physics/Rigidbody2D.h"

#include "platform/physics/Physics2D.h"

Rigidbody2D::~Rigidbody2D() {
    if (auto world = world_.lock()) world->remove(*this);
}

void Rigidbody2D::addForce(const Vec3& force, ForceMode2D mode) {
    if (mode == ForceMode2D::Force) {
        pendingForce_ += force;
        return;
    }
    // Other modes act at once: 6 on mass 2 adds 3.
    const float m = mass_ > 0.0f ? mass_ : 1.0f;
    if (!hasConstraint(constraints_, RigidbodyConstraints2D::FreezePositionX)) velocity_.x += force.x / m;
    if (!hasConstraint(constraints_, RigidbodyConstraints2D::FreezePositionY)) velocity_.y += force.y / m;
}

void Rigidbody2D::onEnable() {
    Physics2D::install().add(*this);
}

void Rigidbody2D::onDisable() {
    grounded_ = false;
    if (auto world = world_.lock()) world->remove(*this);
}
