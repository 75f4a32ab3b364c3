#pragma once
#include <utility>
#include <vector>

#include "model/progression/Extend.h"
#include "ui/inventory/InventoryPopup.h"

class AccessoriesManager;
class Button;
class Text;

// The buy-room popup of one grid: each button opens a number of cells for its ruby price.
class ExtendPopup : public InventoryPopup {
  public:
    // Its screen and widgets, set once by the builder.
    struct Parts {
        // The inventory screen, whose not-enough-ruby notice this shows.
        AccessoriesManager* am = nullptr;
        Text* titleTxt = nullptr;
        Text* slotTxt = nullptr;
        // One per entry of numbers(), in order.
        std::vector<Button*> buyBtns;
        std::vector<Text*> priceTxts;
        Button* closeBtn = nullptr;
    };
    void wire(Parts parts) { parts_ = std::move(parts); }
    const Parts& parts() const { return parts_; }
    // The panel's grid type and the purchase itself.
    const Extend& extend() const { return extend_; }
    // Cells offered by each button.
    const std::vector<int>& numbers() const { return numbers_; }

    // Opens the popup for one grid.
    void init(TypeExtend type);
    void buySlot(int number);

  private:
    void setUI();

    Parts parts_;
    Extend extend_;
    std::vector<int> numbers_{10, 50};
};
