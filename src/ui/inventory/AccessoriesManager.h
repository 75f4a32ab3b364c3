#pragma once
#include <array>
#include <cstdint>

#include "model/items/MainItemType.h"
#include "model/items/TypeExtend.h"
#include "ui/inventory/InventoryPopup.h"

class Button;
class ExtendPopup;
class InventoryGrid;
class ItemSlotUI;
class Text;

// The inventory screen: the hero's six worn pieces and stats beside three tabbed grids (equipment,
// scrolls and materials, consumables). While shown it redraws on every inventory refresh.
class AccessoriesManager : public InventoryPopup {
  public:
    // Its grids, widgets and popup, set once by the builder.
    struct Parts {
        InventoryGrid* mainGrid = nullptr;
        InventoryGrid* matGrid = nullptr;
        InventoryGrid* attrGrid = nullptr;
        Button* mainTabBtn = nullptr;
        Button* matTabBtn = nullptr;
        Button* attrTabBtn = nullptr;
        Button* closeBtn = nullptr;
        // The worn pieces, indexed by slot value.
        std::array<ItemSlotUI*, mainItemTypeCount> equipSlots{};
        Text* hpTxt = nullptr;
        Text* atkTxt = nullptr;
        Text* defTxt = nullptr;
        Text* goldTxt = nullptr;
        Text* rubyTxt = nullptr;
        ExtendPopup* extendPop = nullptr;
    };
    void wire(const Parts& parts) { parts_ = parts; }
    const Parts& parts() const { return parts_; }
    TypeExtend currentTab() const { return currentTab_; }

    // Shows the screen on its equipment tab.
    void open();
    void openMainTab() { openTab(TypeExtend::MAIN); }
    // The scrolls and materials tab (opened from the pre-play screen's room warning).
    void openMatTab() { openTab(TypeExtend::MATERIAL); }
    void openAttrTab() { openTab(TypeExtend::ATTRITION); }
    void openTab(TypeExtend tab);
    // The not-enough-ruby notice through the shared message popup: "You need" and the price.
    void showNotEnoughtRuby(int price);

    void onEnable() override;
    void onDisable() override;
    void setUI();

  private:
    Parts parts_;
    TypeExtend currentTab_ = TypeExtend::MAIN;
    uint64_t refreshListener_ = 0;
};
