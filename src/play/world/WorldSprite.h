#pragma once
#include <string>

#include "platform/core/Behaviour.h"

// A sprite or skeleton drawn in the world: its image name and its drawing order against the hero
// (higher is in front). Disabled means not drawn.
class WorldSprite : public Behaviour {
  public:
    std::string sprite;
    int sortingOrder = 0;
};
