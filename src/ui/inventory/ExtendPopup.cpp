#include "ui/inventory/ExtendPopup.h"

#include <string>

#include "model/holder/DataHolder.h"
#include "ui/inventory/AccessoriesManager.h"
#include "model/progression/Inventory.h"
#include "ui/inventory/InventoryManager.h"
#include "platform/core/Log.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"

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
    extend.select(type);
    setUI();
    show();
}

void ExtendPopup::setUI() {
    if (titleTxt) titleTxt->setText(std::string("Expand ") + gridName(extend.type()));
    DataHolder* holder = DataHolder::current();
    if (slotTxt && holder && holder->inventory())
        slotTxt->setText(std::to_string(openOf(*holder->inventory(), extend.type())) + "/" +
                         std::to_string(holder->inventory()->maxSlotMainItem()));
    for (size_t i = 0; i < numbers.size(); ++i) {
        if (i < priceTxts.size() && priceTxts[i])
            priceTxts[i]->setText(std::to_string(Extend::getPrice(numbers[i])));
        if (i < buyBtns.size() && buyBtns[i]) buyBtns[i]->setInteractable(true);
    }
}

void ExtendPopup::buySlot(int number) {
    DataHolder* holder = DataHolder::current();
    if (!holder || !holder->inventory() || !holder->playerData()) return;
    if (!extend.buySlot(number)) {
        if (am)
            am->showNotEnoughtRuby(Extend::getPrice(number));
        else
            Log::warning("ExtendPopup: no inventory screen to show the not-enough-ruby notice");
        return;
    }
    // Bought: no second purchase while the popup closes.
    for (Button* b : buyBtns)
        if (b) b->setInteractable(false);
    InventoryManager::refresh();
    close();
}
