/*
 * Links the item cells to the menu's windows and carries the refresh signal between them. A show
 * method gives its panel the item first and then shows it, so the panel doesn't appear with the
 * previous one. Whoever changes the inventory calls refresh(), and the listening views read the
 * record again.
 */
#include "ui/inventory/InventoryManager.h"

#include "ui/inventory/AttrItemInfoPanel.h"
#include "ui/inventory/MainItemInfoPanel.h"
#include "ui/inventory/ResItemInfoPanel.h"
#include "ui/inventory/ScrollItemInfoPanel.h"
#include "ui/inventory/SellPop.h"

Signal<> InventoryManager::onRefresh;
Current<InventoryManager> InventoryManager::current_;

InventoryManager* InventoryManager::current() {
    return current_.find();
}

void InventoryManager::showMainItemInfoPop(const MainItemInven* item) {
    // A null item is a normal case: a clicked cell whose key is no longer found passes one, and
    // nothing opens.
    if (!item || item->code.empty() || !parts_.mainItemInfoPop) return;
    parts_.mainItemInfoPop->init(*item);
    parts_.mainItemInfoPop->show();
}

void InventoryManager::showResItemInfoPop(const ResourceItemInven* item) {
    if (!item || item->code.empty() || !parts_.resItemInfoPop) return;
    parts_.resItemInfoPop->init(*item);
    parts_.resItemInfoPop->show();
}

void InventoryManager::showScrollItemInfoPop(const ScrollItemInven* item) {
    if (!item || item->code.empty() || !parts_.scrollItemInfoPop) return;
    parts_.scrollItemInfoPop->init(*item);
    parts_.scrollItemInfoPop->show();
}

void InventoryManager::showAttritionItemInfoPop(const AttritionItemInven* item) {
    if (!item || item->code.empty() || !parts_.attrItemInfoPop) return;
    parts_.attrItemInfoPop->init(*item);
    parts_.attrItemInfoPop->show();
}

void InventoryManager::showSellPop(const ItemInven& item) {
    if (!parts_.sellPop) return;
    parts_.sellPop->init(item);
    parts_.sellPop->show();
}

void InventoryManager::refresh() {
    onRefresh.emit();
}

// Listeners keep their nonzero ids after this, so a view that is still enabled won't join again
// until it has been disabled once.
void InventoryManager::resetStatics() {
    onRefresh.removeAllListeners();
    current_ = {};
}
