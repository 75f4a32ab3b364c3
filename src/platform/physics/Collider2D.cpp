/*
 * Tests boxes and circles against each other and against points, and ties a collider to the
 * physics world. Enabling registers it with the world, disabling or destroying takes it out, and
 * the weak link to the world doubles as the sign that it is registered.
 */
#include "platform/physics/Collider2D.h"

#include <algorithm>
#include <cmath>

#include "platform/core/GameObject.h"
#include "platform/physics/Physics2D.h"
#include "platform/physics/Rigidbody2D.h"

// Starts at 1 because ContactPairs reads a key of 0 as an empty slot.
uint32_t Collider2D::nextId_ = 1;

namespace {
bool boxCircle(const Collider2D::Shape& box, const Collider2D::Shape& circle) {
    // The clamped centre is the box's nearest point to the circle. For a box from -1 to 1 and a
    // circle of radius 1 at (2, 0) that is (1, 0), at distance 1: touching, so true. A centre
    // inside the box gives distance 0.
    const float qx = std::clamp(circle.x, box.minX(), box.maxX());
    const float qy = std::clamp(circle.y, box.minY(), box.maxY());
    const float dx = circle.x - qx;
    const float dy = circle.y - qy;
    return dx * dx + dy * dy <= circle.radius * circle.radius;
}
} // namespace

bool Collider2D::Shape::overlaps(const Shape& other) const {
    if (circle && other.circle) {
        const float dx = x - other.x;
        const float dy = y - other.y;
        const float r = radius + other.radius;
        return dx * dx + dy * dy <= r * r;
    }
    if (circle) return boxCircle(other, *this);
    if (other.circle) return boxCircle(*this, other);
    return std::fabs(x - other.x) <= halfWidth + other.halfWidth &&
           std::fabs(y - other.y) <= halfHeight + other.halfHeight;
}

bool Collider2D::Shape::containsPoint(float px, float py) const {
    if (circle) {
        const float dx = px - x;
        const float dy = py - y;
        return dx * dx + dy * dy <= radius * radius;
    }
    return px >= minX() && px <= maxX() && py >= minY() && py <= maxY();
}

Collider2D::Collider2D() : id_(nextId_++) {
}

Collider2D::~Collider2D() {
    // Normally onDisable has left the world already; this covers an object freed without it.
    if (auto world = world_.lock()) world->remove(*this);
}

bool Collider2D::overlapPoint(const Vec3& point) const {
    return worldShape().containsPoint(point.x, point.y);
}

Rigidbody2D* Collider2D::attachedRigidbody() const {
    // "No body" is a cached answer too, hence the separate flag. The cache is filled only while
    // registered, since the world clears it only for colliders it lists.
    if (bodyKnown_ && !world_.expired()) return body_;
    Rigidbody2D* found = nullptr;
    for (const Transform* t = &transform(); t && !found; t = t->parent())
        found = t->gameObject().getComponent<Rigidbody2D>();
    if (!world_.expired()) {
        body_ = found;
        bodyKnown_ = true;
    }
    return found;
}

void Collider2D::onEnable() {
    Physics2D::install().add(*this);
}

void Collider2D::onDisable() {
    if (auto world = world_.lock()) world->remove(*this);
}
