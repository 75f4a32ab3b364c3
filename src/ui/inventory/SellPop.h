#pragma once
#include <memory>

#include "model/items/ItemInven.h"
#include "ui/inventory/InventoryPopup.h"

class Button;
class Image;
class Text;

// The sell confirmation: what is sold and the gold it pays; Sell sells it, refreshes and closes.
class SellPop : public InventoryPopup {
  public:
    // An owned equipment piece or scroll, or a sell request for part of a stack; none once sold.
    // Its widgets, set once by the builder.
    struct Parts {
        Image* icon = nullptr;
        Text* contentTxt = nullptr;
        Text* priceTxt = nullptr;
        Button* sellBtn = nullptr;
        Button* closeBtn = nullptr;
    };
    void wire(const Parts& parts) { parts_ = parts; }
    const Parts& parts() const { return parts_; }
    const ItemInven* item() const { return item_.get(); }

    void init(const ItemInven& toSell);
    // Sells once: a second press while the popup closes finds nothing left to sell.
    void sell();

  private:
    Parts parts_;
    std::unique_ptr<ItemInven> item_;
    // Gold the sale pays, from the definition.
    int goldFor(const ItemInven& toSell) const;
};
