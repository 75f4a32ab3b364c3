#include "ui/inventory/ItemInfoPanel.h"

#include "ui/inventory/InventoryManager.h"
#include "model/items/NItem.h"
#include "platform/ui/Color.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

void ItemInfoPanel::onEnable() {
    InventoryPopup::onEnable();
    if (refreshListener_ == 0)
        refreshListener_ = InventoryManager::onRefresh.addListener([this] { setUI(); });
}

void ItemInfoPanel::onDisable() {
    InventoryManager::onRefresh.removeListener(refreshListener_);
    refreshListener_ = 0;
}

void ItemInfoPanel::showDefine(const NItem* define, const std::string& code) {
    const Color color =
        define ? Color::fromName(itemColorTextColor(define->color)).value_or(Color::white()) : Color::white();
    if (icon) icon->setSprite(define ? define->icon : "");
    if (nameTxt) {
        nameTxt->setText(define ? define->name : code);
        nameTxt->setColor(color);
    }
    if (rarityTxt) {
        rarityTxt->setText(define ? itemColorName(define->color) : "");
        rarityTxt->setColor(color);
    }
    if (desTxt) desTxt->setText(define ? define->getDes() : "");
}
