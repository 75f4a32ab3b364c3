#pragma once
#include <cstddef>
#include <string>
#include <vector>

#include "platform/core/Vec3.h"

class GameObject;

// Where an object sits: local values relative to the parent, world position through the parents'
// positions and scales. Rotation is only stored (the y angle 0/180 is the facing); nothing composes it.
class Transform {
  public:
    Transform(const Transform&) = delete;
    Transform& operator=(const Transform&) = delete;

    GameObject& gameObject() const { return *gameObject_; }

    Vec3 localPosition() const { return localPosition_; }
    void setLocalPosition(const Vec3& position) { localPosition_ = position; }
    // Degrees.
    Vec3 localEulerAngles() const { return localEulerAngles_; }
    void setLocalEulerAngles(const Vec3& degrees) { localEulerAngles_ = degrees; }
    Vec3 localScale() const { return localScale_; }
    void setLocalScale(const Vec3& scale) { localScale_ = scale; }

    Transform* parent() const { return parent_; }
    // Null makes it a root. Keeping the world position is what moving an object under another expects;
    // pass false to keep the local values instead. A parent in another scene takes the object into it.
    void setParent(Transform* parent, bool worldPositionStays = true);
    const std::vector<Transform*>& children() const { return children_; }
    std::size_t childCount() const { return children_.size(); }
    Transform* child(std::size_t index) const { return children_.at(index); }
    // A direct child by name, or a path of names ("Panel/Close"); null when missing.
    Transform* find(const std::string& path) const;
    Transform& root();
    bool isChildOf(const Transform& ancestor) const;

    Vec3 position() const;
    void setPosition(const Vec3& world);
    // The scales of this and every parent multiplied together.
    Vec3 lossyScale() const;

  private:
    friend class Engine;
    friend class GameObject;
    explicit Transform(GameObject& owner) : gameObject_(&owner) {}
    void detachFromParent();

    GameObject* gameObject_;
    Vec3 localPosition_ = Vec3::zero();
    Vec3 localEulerAngles_ = Vec3::zero();
    Vec3 localScale_ = Vec3::one();
    Transform* parent_ = nullptr;
    std::vector<Transform*> children_;
};
