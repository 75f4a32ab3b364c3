/*
 * Draws one inventory grid from the current record. setUI() first collects a fill callback for
 * each item to show, then makes sure there are enough cells, and finally walks the cells to fill,
 * open, lock or hide them. Cells are created on demand and reused between redraws. The grid
 * listens to InventoryManager::onRefresh from onEnable to onDisable, and onExtend() hands its type
 * to the buy-room popup.
 */
#include "ui/inventory/InventoryGrid.h"

#include <algorithm>
#include <functional>
#include <string>

#include "model/holder/DataHolder.h"
#include "model/items/MainItemsDefine.h"
#include "model/progression/Inventory.h"
#include "model/progression/PlayerData.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "ui/inventory/ExtendPopup.h"
#include "ui/inventory/InventoryManager.h"
#include "ui/inventory/ItemSlotUI.h"

namespace {
// One entry to draw: the cell is filled by the callback.
struct Entry {
    // The callbacks hold references to items inside the inventory's own lists. They must run
    // before those lists change, so they are kept in a local of setUI() and used in the same call.
    std::function<void(ItemSlotUI&)> fill;
};
} // namespace

void InventoryGrid::onEnable() {
    // A nonzero id means the grid is already listening, so enabling it again adds no second
    // listener.
    if (refreshListener_ == 0)
        refreshListener_ = InventoryManager::onRefresh.addListener([this] { setUI(); });
    setUI();
}

void InventoryGrid::onDisable() {
    InventoryManager::onRefresh.removeListener(refreshListener_);
    refreshListener_ = 0;
}

void InventoryGrid::ensureSlots(size_t count) {
    if (!parts_.content) return;
    // Existing cells are kept and only the shortfall is built, so a smaller count removes nothing;
    // setUI() hides the surplus.
    while (slots_.size() < count) {
        const int i = static_cast<int>(slots_.size());
        const float pitch = cellSize + spacing;
        // Cells run left to right, then down, with a pitch of 96 + 8 = 104. Cell 9 is in column 2
        // of row 1, so x = 8 + 2 * 104 = 216 and y = 8 + 104 = 112.
        const float x = spacing + (i % columns) * pitch;
        const float y = spacing + (i / columns) * pitch;
        slots_.push_back(&ItemSlotUI::build(parts_.content->gameObject(), "Slot" + std::to_string(i),
                                            RectTransformData::at(x, y, cellSize, cellSize)));
    }
    // Rounds up so that a partly filled last row still counts: 15 cells give (15 + 6) / 7 = 3
    // rows. The content is then 8 + 7 * 104 = 736 wide and 8 + 3 * 104 = 320 high.
    const int rows = (static_cast<int>(slots_.size()) + columns - 1) / columns;
    parts_.content->setSizeDelta(
        {spacing + columns * (cellSize + spacing), spacing + rows * (cellSize + spacing)});
}

void InventoryGrid::setUI() {
    DataHolder* holder = DataHolder::current();
    if (!holder || !holder->inventory()) return;
    const Inventory& inv = *holder->inventory();
    const MainItemsDefine* define = holder->mainItemsDefine();
    const PlayerData* player = holder->playerData();

    std::vector<Entry> entries;
    int held = 0;
    int open = 0;
    switch (type_) {
    case TypeExtend::MAIN:
        for (const MainItemInven& piece : inv.mainItems()) {
            const MainItem* d = define ? define->getMainByCode(piece.code) : nullptr;
            // The slot to compare comes from the definition, so a piece without one is drawn as
            // not worn.
            const bool worn = d && player && player->isEquipped(d->itemType, piece.key);
            entries.push_back({[&piece, d, worn](ItemSlotUI& s) { s.setMainItem(piece, d, worn); }});
        }
        held = static_cast<int>(inv.mainItems().size());
        open = inv.currentOpenSlotMainItem();
        break;
    case TypeExtend::MATERIAL:
        for (const ScrollItemInven& scroll : inv.scrollItems()) {
            const NItem* d = define ? define->getScrollByCode(scroll.code) : nullptr;
            entries.push_back({[&scroll, d](ItemSlotUI& s) { s.setScrollItem(scroll, d); }});
        }
        for (const ResourceItemInven& stack : inv.resourceItems()) {
            // A stack emptied by crafting waits there until the crafting screen clears it; it holds nothing.
            if (stack.number < 1) continue;
            const NItem* d = define ? define->getResByCode(stack.code) : nullptr;
            entries.push_back({[&stack, d](ItemSlotUI& s) { s.setResItem(stack, d); }});
        }
        held = static_cast<int>(inv.scrollItems().size() + inv.resourceItems().size());
        open = inv.currentOpenSlotResource();
        break;
    case TypeExtend::ATTRITION:
        for (const AttritionItemInven& stack : inv.attritionItems()) {
            if (stack.number < 1) continue;
            const NItem* d = define ? define->getAttrByCode(stack.code) : nullptr;
            entries.push_back({[&stack, d](ItemSlotUI& s) { s.setAttrItem(stack, d); }});
        }
        held = static_cast<int>(inv.attritionItems().size());
        open = inv.currentOpenSlotAttrition();
        break;
    }

    // A negative limit counts as 0, and items beyond the limit still get cells: a limit of 50 with
    // 53 entries gives 53 cells.
    const size_t cells =
        std::max<size_t>(static_cast<size_t>(std::max(inv.maxSlotMainItem(), 0)), entries.size());
    ensureSlots(cells);
    // Goes over all cells ever made, not just the needed ones, so that those left from a longer
    // list are switched off.
    for (size_t i = 0; i < slots_.size(); ++i) {
        ItemSlotUI* slot = slots_[i];
        if (!slot) continue;
        slot->gameObject().setActive(i < cells);
        if (i >= cells) continue;
        // Items come first, even past the open count. With 3 entries, 5 open and 7 cells, cells 0
        // to 2 show items, 3 and 4 are open, and 5 and 6 are locked.
        if (i < entries.size())
            entries[i].fill(*slot);
        else if (static_cast<int>(i) < open)
            slot->setOpen();
        else
            slot->setLocked();
    }
    if (parts_.slotTxt) parts_.slotTxt->setText(std::to_string(held) + "/" + std::to_string(open));
    // A grid already at its full size has nothing left to buy.
    if (parts_.extendBtn) parts_.extendBtn->setInteractable(open < inv.maxSlotMainItem());
}

void InventoryGrid::onExtend() {
    if (parts_.extendPop) parts_.extendPop->init(type_);
}
