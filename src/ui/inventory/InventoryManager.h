#pragma once
#include "platform/core/Behaviour.h"
#include "platform/core/Current.h"
#include "platform/core/Signal.h"

class AttrItemInfoPanel;
class AttritionItemInven;
class ItemInven;
class MainItemInfoPanel;
class MainItemInven;
class ResItemInfoPanel;
class ResourceItemInven;
class ScrollItemInfoPanel;
class ScrollItemInven;
class SellPop;

// Connects the inventory record to the menu: opens the info panels and the sell confirmation, and tells
// every shown grid and panel to redraw after a change. One per menu scene.
class InventoryManager : public Behaviour {
  public:
    // The menu scene's manager, found on first use and remembered; none outside the menu.
    static InventoryManager* current();

    // The panels it opens, set once by the screen's builder.
    struct Parts {
        MainItemInfoPanel* mainItemInfoPop = nullptr;
        ResItemInfoPanel* resItemInfoPop = nullptr;
        ScrollItemInfoPanel* scrollItemInfoPop = nullptr;
        AttrItemInfoPanel* attrItemInfoPop = nullptr;
        SellPop* sellPop = nullptr;
    };
    void wire(const Parts& parts) { parts_ = parts; }
    const Parts& parts() const { return parts_; }

    // Grids, info panels and the crafting screen join while shown and leave when hidden.
    static Signal<> onRefresh;

    // Each opens its panel with the item, when there is one and its code is not empty.
    void showMainItemInfoPop(const MainItemInven* item);
    void showResItemInfoPop(const ResourceItemInven* item);
    void showScrollItemInfoPop(const ScrollItemInven* item);
    void showAttritionItemInfoPop(const AttritionItemInven* item);
    // An owned equipment piece or scroll, or a sell request for part of a stack.
    void showSellPop(const ItemInven& item);
    // Every menu operation that changes the inventory calls this afterwards.
    static void refresh();

    static void resetStatics();

  private:
    static Current<InventoryManager> current_;
    Parts parts_;
};
