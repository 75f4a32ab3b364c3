#pragma once
#include <vector>

#include "model/progression/Extend.h"
#include "ui/inventory/InventoryPopup.h"

class AccessoriesManager;
class Button;
class Text;

// The buy-room popup of one grid: each button opens a number of cells for its ruby price.
class ExtendPopup : public InventoryPopup {
  public:
    // The panel's grid type and the purchase itself.
    Extend extend;
    // The inventory screen, whose not-enough-ruby notice this shows.
    AccessoriesManager* am = nullptr;
    Text* titleTxt = nullptr;
    Text* slotTxt = nullptr;
    // Cells offered by each button, with its button and price text.
    std::vector<int> numbers{10, 50};
    std::vector<Button*> buyBtns;
    std::vector<Text*> priceTxts;
    Button* closeBtn = nullptr;

    // Opens the popup for one grid.
    void init(TypeExtend type);
    void buySlot(int number);

  private:
    void setUI();
};
