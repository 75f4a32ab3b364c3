/*
 * Keeps its own copy of one attrition stack and uses that copy's key and code to look up the live
 * count and the definition. Selling wraps the key, the code and the chosen units in a new item for
 * the manager's sell popup.
 */
#include "items/AttrItemInfoPanel.h"

#include "data/DataHolder.h"
#include "items/Inventory.h"
#include "items/InventoryManager.h"
#include "items/ItemFactory.h"
#include "items/MainItemsDefine.h"

void AttrItemInfoPanel::init(const AttritionItemInven& stack) {
    item = stack;
    resetCount();
}

// Reads the inventory afresh on each call; -1 means no such stack or no inventory, which differs
// from a stack of 0.
int AttrItemInfoPanel::heldNumber() const {
    DataHolder* holder = DataHolder::Instance();
    const AttritionItemInven* stack =
        holder && holder->inventory ? holder->inventory->getAttbyKey(item.key) : nullptr;
    return stack ? stack->number : -1;
}

const ResourceItem* AttrItemInfoPanel::define() const {
    DataHolder* holder = DataHolder::Instance();
    return holder && holder->mainItemsDefine ? holder->mainItemsDefine->getAttrByCode(item.code) : nullptr;
}

void AttrItemInfoPanel::openSell(int units) {
    if (InventoryManager* manager = InventoryManager::Instance())
        manager->showSellPop(ItemFactory::makeASellAtt(item.key, item.code, units));
}
