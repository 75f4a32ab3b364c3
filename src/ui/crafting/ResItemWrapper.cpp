/*
 * Draws one list of the crafting screen as a grid of reused cells and passes the chosen scroll to
 * the screen. Enabling it subscribes to the crafting refresh and draws at once; setUI then reads
 * the inventory by index, lets ensureSlots grow the pool of cells and hides the surplus. A tap
 * goes the other way: the cell's key is looked up in the inventory again before the scroll is
 * handed on.
 */
#include "ui/crafting/ResItemWrapper.h"

#include <algorithm>
#include <string>

#include "model/holder/DataHolder.h"
#include "model/items/MainItemsDefine.h"
#include "model/progression/Inventory.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/RectTransform.h"
#include "ui/crafting/CraftItem.h"
#include "ui/inventory/ItemSlotUI.h"

void ResItemWrapper::wire(const Parts& parts, TypeRes type) {
    parts_ = parts;
    type_ = type;
}

void ResItemWrapper::onEnable() {
    // The zero test keeps a single subscription if this runs twice in a row; onDisable puts the id
    // back to 0 so that the next enable subscribes again.
    if (refreshListener_ == 0) refreshListener_ = CraftItem::onRefresh.addListener([this] { setUI(); });
    setUI();
}

void ResItemWrapper::onDisable() {
    CraftItem::onRefresh.removeListener(refreshListener_);
    refreshListener_ = 0;
}

// Adds cells and removes none, so a list that shrinks keeps its spare cells for later. The pitch
// is 96 + 8 = 104, so cell 5 (column 1, row 1) lands at x = 8 + 104 = 112 and y = 112.
void ResItemWrapper::ensureSlots(size_t count) {
    if (!parts_.content) return;
    while (slots_.size() < count) {
        const int i = static_cast<int>(slots_.size());
        const float pitch = cellSize + spacing;
        const float x = spacing + static_cast<float>(i % columns) * pitch;
        const float y = spacing + static_cast<float>(i / columns) * pitch;
        ItemSlotUI& cell = ItemSlotUI::build(parts_.content->gameObject(), "Slot" + std::to_string(i),
                                             RectTransformData::at(x, y, cellSize, cellSize));
        // The crafting lists select; the info panel belongs to the inventory's own grids.
        if (Button* face = cell.parts().button) {
            face->onClick.removeAllListeners();
            // The captured reference names the cell object itself, not a variable of this loop, so
            // it stays valid for as long as the cell lives.
            face->onClick.addListener([this, &cell] { onTap(cell); });
        }
        slots_.push_back(&cell);
    }
}

void ResItemWrapper::setUI() {
    DataHolder* holder = DataHolder::current();
    if (!holder || !holder->inventory()) return;
    Inventory& inv = *holder->inventory();
    const MainItemsDefine* define = holder->mainItemsDefine();
    // Must come before the count is taken, so that the count and the indexes below describe the
    // list as the clearing leaves it.
    inv.clearResList();

    const size_t count = type_ == TypeRes::SCROLL ? inv.scrollItems().size() : inv.resourceItems().size();
    ensureSlots(count);
    for (size_t i = 0; i < slots_.size(); ++i) {
        ItemSlotUI& cell = *slots_[i];
        const bool used = i < count;
        cell.gameObject().setActive(used);
        if (!used) continue;
        if (type_ == TypeRes::SCROLL) {
            const ScrollItemInven& scroll = inv.scrollItems()[i];
            cell.setScrollItem(scroll, define ? define->getScrollByCode(scroll.code) : nullptr);
        } else {
            const ResourceItemInven& stack = inv.resourceItems()[i];
            cell.setResItem(stack, define ? define->getResByCode(stack.code) : nullptr);
        }
    }
    if (parts_.content) {
        // Rounds up to whole rows: 9 cells give (9 + 3) / 4 = 3 rows, so the content is 8 + 4 *
        // 104 = 424 wide and 8 + 3 * 104 = 320 high.
        const int rows = (static_cast<int>(count) + columns - 1) / columns;
        parts_.content->setSizeDelta({spacing + columns * (cellSize + spacing),
                                      spacing + static_cast<float>(rows) * (cellSize + spacing)});
    }
    // Runs on each redraw, so a crafting refresh moves the selection back to the first scroll,
    // whichever one was chosen before.
    if (type_ == TypeRes::SCROLL && parts_.screen)
        parts_.screen->onClickToAScroll(count > 0 ? &inv.scrollItems().front() : nullptr);
}

void ResItemWrapper::onTap(const ItemSlotUI& cell) {
    if (!parts_.screen) return;
    if (cell.state() == ItemSlotUI::State::Item && cell.type() == Common::ItemTypeUI::RES) return;
    const ScrollItemInven* scroll = nullptr;
    DataHolder* holder = DataHolder::current();
    if (cell.state() == ItemSlotUI::State::Item && cell.type() == Common::ItemTypeUI::SCROLL && holder &&
        holder->inventory()) {
        const auto& list = holder->inventory()->scrollItems();
        auto it = std::find_if(list.begin(), list.end(),
                               [&](const ScrollItemInven& s) { return s.key == cell.key(); });
        // A key that is no longer in the list leaves the pointer null, and the tap then clears the
        // selection.
        if (it != list.end()) scroll = &*it;
    }
    parts_.screen->onClickToAScroll(scroll);
}

void ResItemWrapper::markSelected(const std::string& key) {
    // Goes through every cell and sets each mark on or off, so the old mark disappears in the same
    // pass that sets the new one.
    for (ItemSlotUI* cell : slots_)
        if (GameObject* mark = cell->parts().equippedMark)
            mark->setActive(!key.empty() && cell->state() == ItemSlotUI::State::Item && cell->key() == key);
}
