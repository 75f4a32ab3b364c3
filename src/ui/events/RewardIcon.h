#pragma once
#include <string>

#include "model/items/CommonItem.h"

// The sprite that shows a reward: the currency icons, else the item's own picture.
class RewardIcon {
  public:
    static std::string of(const Common::Item& gift);
};
