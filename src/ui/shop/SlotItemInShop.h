#pragma once
#include "platform/core/Behaviour.h"

class Button;
class Image;
class Text;
namespace Common {
class ItemDefine;
}
namespace Shop {
struct SingleItem;
}

// One single real-money offer: the item, its name and count, and its price on the buy button.
class SlotItemInShop : public Behaviour {
  public:
    struct Parts {
        Image* item = nullptr;
        Text* nameTxt = nullptr;
        Text* countTxt = nullptr;
        Text* price = nullptr;
        Button* btnBuy = nullptr;
    };
    void wire(const Parts& parts);

    // False when the display table has no entry for the offer's item (the slot is then left out).
    bool init(const Shop::SingleItem& offer, const Common::ItemDefine* itemDefine);
    void onClickBuy();

  private:
    Parts parts_;
    const Shop::SingleItem* offer_ = nullptr;
};
