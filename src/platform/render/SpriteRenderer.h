#pragma once
#include <string>
#include <utility>

#include "platform/core/Behaviour.h"
#include "platform/core/Vec3.h"
#include "platform/ui/Color.h"

// A picture in the world: its art id (a sprite name, "icon/gold", or a built-in world drawing,
// "world/floor"), a box of `size` world units centred `offset` from the object (scaled with it, as a
// collider is), a tint and a drawing order (higher is in front). Drawn while visible: active, enabled,
// with an art id and a box.
class SpriteRenderer : public Behaviour {
  public:
    const std::string& sprite() const { return sprite_; }
    // An empty name draws nothing.
    void setSprite(std::string sprite) { sprite_ = std::move(sprite); }
    int sortingOrder() const { return sortingOrder_; }
    void setSortingOrder(int order) { sortingOrder_ = order; }

    Vec3 size() const { return size_; }
    Vec3 offset() const { return offset_; }
    void setBox(Vec3 size, Vec3 offset = Vec3::zero()) {
        size_ = size;
        offset_ = offset;
    }
    Color tint() const { return tint_; }
    void setTint(Color tint) { tint_ = tint; }

    bool visible() const;
    // The box in the world: centre and size (x, y), after the object's position and scale.
    Vec3 worldCentre() const;
    Vec3 worldSize() const;

  private:
    std::string sprite_;
    int sortingOrder_ = 0;
    Vec3 size_ = Vec3::zero();
    Vec3 offset_ = Vec3::zero();
    Color tint_ = Color::white();
};
