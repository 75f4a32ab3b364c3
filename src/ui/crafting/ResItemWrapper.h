#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "platform/core/Behaviour.h"

class CraftItem;
class ItemSlotUI;
class RectTransform;

// One list of the crafting screen, drawn with the inventory's cells: the player's scrolls (SCROLL) or their
// material stacks (RES). A tap selects a scroll instead of opening its info panel. While shown it redraws on
// every crafting refresh.
class ResItemWrapper : public Behaviour {
  public:
    enum class TypeRes { SCROLL = 0, RES = 1 };

    static constexpr int columns = 4;
    static constexpr float cellSize = 96.0f;
    static constexpr float spacing = 8.0f;

    // Its place and screen, set once by the builder.
    struct Parts {
        // The scroll view's content, where the cells sit.
        RectTransform* content = nullptr;
        CraftItem* screen = nullptr;
    };
    void wire(const Parts& parts, TypeRes type);
    const Parts& parts() const { return parts_; }
    TypeRes type() const { return type_; }
    const std::vector<ItemSlotUI*>& slots() const { return slots_; }

    void onEnable() override;
    void onDisable() override;
    // Clears emptied material stacks, then one cell per scroll or stack, the other cells hidden; the scroll
    // list then selects its first scroll (or clears the selection when there is none).
    void setUI();
    // A tapped cell: a scroll selects it, a material does nothing, anything else clears the selection.
    void onTap(const ItemSlotUI& cell);
    // Marks the cell of the scroll with that key as the selected one (none for an empty key).
    void markSelected(const std::string& key);

  private:
    void ensureSlots(size_t count);

    Parts parts_;
    TypeRes type_ = TypeRes::SCROLL;
    std::vector<ItemSlotUI*> slots_;
    uint64_t refreshListener_ = 0;
};
