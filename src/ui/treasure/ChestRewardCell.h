#pragma once
#include <array>
#include <string>

#include "model/items/ItemColor.h"
#include "platform/ui/Color.h"

class ChestReward;
class Image;
class Text;

// One reward cell of the open panels: a material shows its icon, "x" + count and name; a scroll its icon,
// its product's icon and name; the background shows the rarity.
class ChestRewardCell {
  public:
    struct Parts {
        Image* bg = nullptr;
        Image* icon = nullptr;
        Image* productIcon = nullptr;
        Text* number = nullptr;
        Text* name = nullptr;
    };

    // Background per rarity value: sprite and tint.
    static const std::array<std::string, itemColorCount>& bgItemSprites();
    static Color bgColor(ItemColor color);

    void wire(const Parts& parts) { parts_ = parts; }
    const Parts& parts() const { return parts_; }
    void show(const ChestReward& reward);

  private:
    Parts parts_;
};
