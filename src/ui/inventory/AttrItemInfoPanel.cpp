/*
 * Supplies the consumable side of the stack info panel: which stack is shown, how many units are
 * held now, its definition and its sell request. The base class reaches these through the virtual
 * methods.
 */
#include "ui/inventory/AttrItemInfoPanel.h"

#include "model/holder/DataHolder.h"
#include "model/items/MainItemsDefine.h"
#include "model/progression/Inventory.h"
#include "model/progression/ItemFactory.h"
#include "ui/inventory/InventoryManager.h"

void AttrItemInfoPanel::init(const AttritionItemInven& stack) {
    item_ = stack;
    resetCount();
}

// The copy taken by init() keeps its old count, so the number is looked up again by key. The
// result -1 means the stack or the inventory is gone, which differs from a stack holding 0.
int AttrItemInfoPanel::heldNumber() const {
    DataHolder* holder = DataHolder::current();
    const AttritionItemInven* stack =
        holder && holder->inventory() ? holder->inventory()->getAttbyKey(item_.key) : nullptr;
    return stack ? stack->number : -1;
}

const ResourceItem* AttrItemInfoPanel::define() const {
    DataHolder* holder = DataHolder::current();
    return holder && holder->mainItemsDefine() ? holder->mainItemsDefine()->getAttrByCode(item_.code)
                                               : nullptr;
}

void AttrItemInfoPanel::openSell(int units) {
    if (InventoryManager* manager = InventoryManager::current())
        manager->showSellPop(ItemFactory::makeASellAtt(item_.key, item_.code, units));
}
