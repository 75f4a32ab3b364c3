#pragma once
#include <string>
#include <utility>

#include "platform/core/Behaviour.h"

// A sprite or skeleton drawn in the world: its image name and its drawing order against the hero
// (higher is in front). Disabled means not drawn.
class WorldSprite : public Behaviour {
  public:
    const std::string& sprite() const { return sprite_; }
    // An empty name draws nothing.
    void setSprite(std::string sprite) { sprite_ = std::move(sprite); }
    int sortingOrder() const { return sortingOrder_; }
    void setSortingOrder(int order) { sortingOrder_ = order; }

  private:
    std::string sprite_;
    int sortingOrder_ = 0;
};
