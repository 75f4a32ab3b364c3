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
    onRefresh.emit();
}

void InventoryManager::resetStatics() {
    onRefresh.removeAllListeners();
    current_ = {};
}
