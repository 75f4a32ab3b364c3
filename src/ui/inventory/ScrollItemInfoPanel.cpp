/*
 * Draws one recipe scroll: its product, then each material with the number held against the number
 * needed. The scroll is found by key and its definition by code, and the product and materials are
 * in turn looked up by the codes in that definition. Held numbers are read on each setUI(), so a
 * redraw is needed after the inventory changes.
 */
#include "ui/inventory/ScrollItemInfoPanel.h"

#include <algorithm>

#include "model/holder/DataHolder.h"
#include "model/items/MainItemsDefine.h"
#include "model/items/ScrollItem.h"
#include "model/progression/Inventory.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "ui/inventory/InventoryManager.h"

void ScrollItemInfoPanel::init(const ScrollItemInven& scroll) {
    item_ = scroll;
    setUI();
}

// Matches by key, not by code, so another scroll of the same recipe does not stand in for this
// one.
const ScrollItemInven* ScrollItemInfoPanel::held() const {
    DataHolder* holder = DataHolder::current();
    if (!holder || !holder->inventory()) return nullptr;
    const auto& list = holder->inventory()->scrollItems();
    auto it =
        std::find_if(list.begin(), list.end(), [&](const ScrollItemInven& s) { return s.key == item_.key; });
    return it != list.end() ? &*it : nullptr;
}

const ScrollItem* ScrollItemInfoPanel::define() const {
    DataHolder* holder = DataHolder::current();
    return holder && holder->mainItemsDefine() ? holder->mainItemsDefine()->getScrollByCode(item_.code)
                                               : nullptr;
}

void ScrollItemInfoPanel::setUI() {
    DataHolder* holder = DataHolder::current();
    const ScrollItem* d = define();
    showDefine(d, item_.code);
    const MainItem* product = d && holder && holder->mainItemsDefine()
                                  ? holder->mainItemsDefine()->getMainByCode(d->codeProduct)
                                  : nullptr;
    // The icon comes from the scroll's own definition, so it can be shown even when the product's
    // definition is not found and the name stays empty.
    if (parts_.productIcon) parts_.productIcon->setSprite(d ? d->productIcon : "");
    if (parts_.productNameTxt) parts_.productNameTxt->setText(product ? product->name : "");
    const size_t rows = d ? d->costRes.size() : 0;
    for (size_t i = 0; i < parts_.costTxts.size(); ++i) {
        Text* line = parts_.costTxts[i];
        if (!line) continue;
        const bool used = i < rows;
        std::string text;
        if (used) {
            // A used row means d was found, which took a holder and its mainItemsDefine, so
            // neither is checked again. The inventory may still be absent and then counts as 0
            // held.
            const ScrollItem::ItemCostResource& cost = d->costRes[i];
            const ResourceItem* material = holder->mainItemsDefine()->getResByCode(cost.code);
            const int have = holder->inventory() ? holder->inventory()->getAllResByCode(cost.code) : 0;
            // Green when enough is held, red when not.
            const char* color = have >= cost.cost ? "#28FF00FF" : "red";
            // A cost of 5 with 5 held reads "5/5" in green, with 4 held "4/5" in red. A material
            // without a definition shows its code.
            text = (material ? material->name : cost.code) + " <color=" + color + ">" + std::to_string(have) +
                   "/" + std::to_string(cost.cost) + "</color>";
        }
        line->setText(text);
        line->gameObject().setActive(used);
    }
    if (infoParts().sellValueTxt) infoParts().sellValueTxt->setText(d ? d->getSellValue() : "");
    if (infoParts().sellBtn) infoParts().sellBtn->setInteractable(held() && d);
}

void ScrollItemInfoPanel::onSell() {
    const ScrollItemInven* now = held();
    if (!now) return;
    // Copied before closing, so the popup is not handed a pointer into the inventory's list.
    const ScrollItemInven scroll = *now;
    close();
    if (InventoryManager* manager = InventoryManager::current()) manager->showSellPop(scroll);
}
