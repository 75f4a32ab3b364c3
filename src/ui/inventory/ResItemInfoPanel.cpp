/*
 * Ties the stack panel to materials: it finds the stack by key and its definition by code, and
 * turns the chosen units into a sell request.
 */
#include "ui/inventory/ResItemInfoPanel.h"

#include "model/holder/DataHolder.h"
#include "model/items/MainItemsDefine.h"
#include "model/progression/Inventory.h"
#include "model/progression/ItemFactory.h"
#include "ui/inventory/InventoryManager.h"

void ResItemInfoPanel::init(const ResourceItemInven& stack) {
    item_ = stack;
    resetCount();
}

int ResItemInfoPanel::heldNumber() const {
    DataHolder* holder = DataHolder::current();
    const ResourceItemInven* stack =
        holder && holder->inventory() ? holder->inventory()->getResbyKey(item_.key) : nullptr;
    // Read from the inventory rather than from item_, whose number dates from init().
    return stack ? stack->number : -1;
}

const ResourceItem* ResItemInfoPanel::define() const {
    DataHolder* holder = DataHolder::current();
    return holder && holder->mainItemsDefine() ? holder->mainItemsDefine()->getResByCode(item_.code)
                                               : nullptr;
}

// The request carries the stack's key and code but only the chosen units, not the whole held
// number.
void ResItemInfoPanel::openSell(int units) {
    if (InventoryManager* manager = InventoryManager::current())
        manager->showSellPop(ItemFactory::makeASellRes(item_.key, item_.code, units));
}
