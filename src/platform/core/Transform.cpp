/*
 * Maintains the links between parent and child transforms and converts between local and world
 * positions. The links run both ways, `parent_` up and `children_` down, so `setParent` and
 * `detachFromParent` change both sides. World values are not cached: `position` and `lossyScale`
 * walk up the parents on each call.
 */
#include "platform/core/Transform.h"

#include <algorithm>
#include <stdexcept>

#include "platform/core/GameObject.h"

namespace {
// A zero scale cannot be undone, so the offset is kept undivided.
float divideOrKeep(float value, float by) {
    return by != 0.0f ? value / by : value;
}
} // namespace

void Transform::setParent(Transform* parent, bool worldPositionStays) {
    if (parent == parent_) return;
    // Both checks run before anything changes, so a throw leaves the links as they were. A cycle
    // would make the upward walks endless.
    if (parent && (parent == this || parent->isChildOf(*this)))
        throw std::logic_error("Transform::setParent: '" + gameObject_->name() +
                               "' cannot go under its own child");
    if (parent && parent->gameObject().isDestroyed())
        throw std::logic_error("Transform::setParent: the new parent of '" + gameObject_->name() +
                               "' is destroyed");

    // Only worth working out when it is kept: every object a builder makes keeps its local values.
    const Vec3 world = worldPositionStays ? position() : Vec3::zero();
    // The world position is read above, while the old parent is still linked.
    detachFromParent();
    parent_ = parent;
    if (parent_) parent_->children_.push_back(this);
    if (worldPositionStays) setPosition(world);
    gameObject_->parentChanged();
}

void Transform::detachFromParent() {
    if (!parent_) return;
    auto& siblings = parent_->children_;
    siblings.erase(std::remove(siblings.begin(), siblings.end(), this), siblings.end());
    parent_ = nullptr;
}

Transform* Transform::find(const std::string& path) const {
    const auto slash = path.find('/');
    const std::string head = path.substr(0, slash);
    for (Transform* c : children_) {
        if (c->gameObject().name() != head) continue;
        if (slash == std::string::npos) return c;
        // Siblings may share a name, so a failed search under one match goes on to the next.
        if (Transform* found = c->find(path.substr(slash + 1))) return found;
    }
    return nullptr;
}

Transform& Transform::root() {
    Transform* t = this;
    while (t->parent_)
        t = t->parent_;
    return *t;
}

bool Transform::isChildOf(const Transform& ancestor) const {
    for (const Transform* t = parent_; t; t = t->parent_)
        if (t == &ancestor) return true;
    return false;
}

Vec3 Transform::position() const {
    if (!parent_) return localPosition_;
    return parent_->position() + Vec3::scale(parent_->lossyScale(), localPosition_);
}

void Transform::setPosition(const Vec3& world) {
    if (!parent_) {
        localPosition_ = world;
        return;
    }
    // Inverse of `position`: under a parent at x 10 with scale 2, world x 16 is stored as (16 -
    // 10) / 2 = 3.
    const Vec3 offset = world - parent_->position();
    const Vec3 s = parent_->lossyScale();
    localPosition_ = {divideOrKeep(offset.x, s.x), divideOrKeep(offset.y, s.y), divideOrKeep(offset.z, s.z)};
}

Vec3 Transform::lossyScale() const {
    return parent_ ? Vec3::scale(parent_->lossyScale(), localScale_) : localScale_;
}
