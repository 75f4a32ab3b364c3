#pragma once
#include <cstdint>
#include <vector>

#include "model/items/TypeExtend.h"
#include "platform/core/Behaviour.h"

class Button;
class ExtendPopup;
class ItemSlotUI;
class RectTransform;
class Text;

// One grid of the inventory screen: equipment (MAIN), scrolls then material stacks (MATERIAL), or
// consumable stacks (ATTRITION). It draws the inventory's cell count: held items in list order, then open
// cells up to the grid's open count, then locked cells. While shown it redraws on every inventory refresh.
class InventoryGrid : public Behaviour {
  public:
    static constexpr int columns = 7;
    static constexpr float cellSize = 96.0f;
    static constexpr float spacing = 8.0f;

    // Its widgets and popup, set once by the builder.
    struct Parts {
        // The scroll view's content, where the cells sit.
        RectTransform* content = nullptr;
        // Held / open cells.
        Text* slotTxt = nullptr;
        Button* extendBtn = nullptr;
        ExtendPopup* extendPop = nullptr;
    };
    void wire(const Parts& parts) { parts_ = parts; }
    const Parts& parts() const { return parts_; }
    TypeExtend type() const { return type_; }
    void setType(TypeExtend type) { type_ = type; }
    const std::vector<ItemSlotUI*>& slots() const { return slots_; }

    void onEnable() override;
    void onDisable() override;
    void setUI();
    // The "+" button: opens the buy-room popup for this grid.
    void onExtend();
    // Makes cells until there are `count`; consumables are never refused, so their stacks may outgrow the
    // authored cell count.
    void ensureSlots(size_t count);

  private:
    Parts parts_;
    TypeExtend type_ = TypeExtend::MAIN;
    std::vector<ItemSlotUI*> slots_;
    uint64_t refreshListener_ = 0;
};
