/*
 * Opens the inventory's popups and announces inventory changes. Each show method first hands the
 * item to its popup with init and then shows it, so the popup never opens on the item shown
 * before. The event and the instance are static, so they outlive a scene until resetStatics clears
 * them.
 */
#include "items/InventoryManager.h"

#include "items/AttrItemInfoPanel.h"
#include "items/MainItemInfoPanel.h"
#include "items/ResItemInfoPanel.h"
#include "items/ScrollItemInfoPanel.h"
#include "items/SellPop.h"

UIEvent<> InventoryManager::onRefresh;
SceneInstance<InventoryManager> InventoryManager::instance_;

// Can be null when no manager is found, so callers check it first, as AttrItemInfoPanel::openSell
// does.
InventoryManager* InventoryManager::Instance() {
    return instance_.find();
}

void InventoryManager::showMainItemInfoPop(const MainItemInven* item) {
    // An item with an empty code has nothing to look up, so the request is dropped quietly, as it
    // is when the popup is not set.
    if (!item || item->code.empty() || !mainItemInfoPop) return;
    mainItemInfoPop->init(*item);
    mainItemInfoPop->show();
}

void InventoryManager::showResItemInfoPop(const ResourceItemInven* item) {
    if (!item || item->code.empty() || !resItemInfoPop) return;
    resItemInfoPop->init(*item);
    resItemInfoPop->show();
}

void InventoryManager::showScrollItemInfoPop(const ScrollItemInven* item) {
    if (!item || item->code.empty() || !scrollItemInfoPop) return;
    scrollItemInfoPop->init(*item);
    scrollItemInfoPop->show();
}

void InventoryManager::showAttritionItemInfoPop(const AttritionItemInven* item) {
    if (!item || item->code.empty() || !attrItemInfoPop) return;
    attrItemInfoPop->init(*item);
    attrItemInfoPop->show();
}

void InventoryManager::showSellPop(const ItemInven& item) {
    if (!sellPop) return;
    sellPop->init(item);
    sellPop->show();
}

void InventoryManager::refresh() {
    onRefresh.invoke();
}

void InventoryManager::resetStatics() {
    onRefresh.removeAllListeners();
    instance_ = {};
}
