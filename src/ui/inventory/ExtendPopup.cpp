/*
 * Sells extra cells for one grid at a time. init() picks the grid, and setUI() writes its open
 * count and the ruby prices. buySlot() leaves the purchase to Extend, then either shows the
 * not-enough-ruby notice or refreshes the inventory views and closes.
 */
#include "ui/inventory/ExtendPopup.h"

#include <string>

#include "model/holder/DataHolder.h"
#include "model/progression/Inventory.h"
#include "platform/core/Log.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "ui/inventory/AccessoriesManager.h"
#include "ui/inventory/InventoryManager.h"

namespace {
const char* gridName(TypeExtend type) {
    switch (type) {
    case TypeExtend::MAIN:
        return "Equipment";
    case TypeExtend::MATERIAL:
        return "Materials";
    case TypeExtend::ATTRITION:
        return "Consumables";
    }
    // Reached just for a value outside the three enumerators.
    return "";
}

int openOf(const Inventory& inv, TypeExtend type) {
    switch (type) {
    case TypeExtend::MAIN:
        return inv.currentOpenSlotMainItem();
    case TypeExtend::MATERIAL:
        return inv.currentOpenSlotResource();
    case TypeExtend::ATTRITION:
        return inv.currentOpenSlotAttrition();
    }
    return 0;
}
} // namespace

void ExtendPopup::init(TypeExtend type) {
    // The type must be selected before setUI(), which reads the title and the open count through
    // it.
    extend_.select(type);
    setUI();
    show();
}

void ExtendPopup::setUI() {
    if (parts_.titleTxt) parts_.titleTxt->setText(std::string("Expand ") + gridName(extend_.type()));
    DataHolder* holder = DataHolder::current();
    // The three grids share one upper limit, maxSlotMainItem(). With 30 of 100 cells open the text
    // is "30/100".
    if (parts_.slotTxt && holder && holder->inventory())
        parts_.slotTxt->setText(std::to_string(openOf(*holder->inventory(), extend_.type())) + "/" +
                                std::to_string(holder->inventory()->maxSlotMainItem()));
    for (size_t i = 0; i < numbers_.size(); ++i) {
        // The widget lists are wired separately from numbers_ and may be shorter, so the index is
        // checked against both.
        if (i < parts_.priceTxts.size() && parts_.priceTxts[i])
            parts_.priceTxts[i]->setText(std::to_string(Extend::getPrice(numbers_[i])));
        // A purchase leaves the buttons disabled, so the next opening has to enable them again.
        if (i < parts_.buyBtns.size() && parts_.buyBtns[i]) parts_.buyBtns[i]->setInteractable(true);
    }
}

void ExtendPopup::buySlot(int number) {
    DataHolder* holder = DataHolder::current();
    if (!holder || !holder->inventory() || !holder->playerData()) return;
    // A false result is treated as too few rubies; the popup stays open with its buttons usable.
    if (!extend_.buySlot(number)) {
        if (parts_.am)
            parts_.am->showNotEnoughtRuby(Extend::getPrice(number));
        else
            Log::warning("ExtendPopup: no inventory screen to show the not-enough-ruby notice");
        return;
    }
    // Bought: no second purchase while the popup closes.
    for (Button* b : parts_.buyBtns)
        if (b) b->setInteractable(false);
    // Redraws the grids and the screen's ruby count with the new values. Nothing here subscribes
    // this popup, so its own slot text is rewritten at the next init().
    InventoryManager::refresh();
    close();
}
