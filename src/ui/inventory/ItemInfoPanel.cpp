/*
 * Holds what the item info panels share: the refresh subscription and the drawing of an item's
 * definition. The derived panel's setUI() runs on each refresh while the panel is enabled.
 */
#include "ui/inventory/ItemInfoPanel.h"

#include "model/items/NItem.h"
#include "platform/ui/Color.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "ui/inventory/InventoryManager.h"

void ItemInfoPanel::onEnable() {
    InventoryPopup::onEnable();
    // Joins the signal once, with 0 as the "not listening" id. Unlike the grids, it doesn't call
    // setUI() here.
    if (refreshListener_ == 0)
        refreshListener_ = InventoryManager::onRefresh.addListener([this] { setUI(); });
}

void ItemInfoPanel::onDisable() {
    InventoryManager::onRefresh.removeListener(refreshListener_);
    refreshListener_ = 0;
}

void ItemInfoPanel::showDefine(const NItem* define, const std::string& code) {
    // White stands in both when there is no definition and when the rarity's colour name isn't
    // recognised.
    const Color color =
        define ? Color::fromName(itemColorTextColor(define->color)).value_or(Color::white()) : Color::white();
    if (infoParts_.icon) infoParts_.icon->setSprite(define ? define->icon : "");
    if (infoParts_.nameTxt) {
        infoParts_.nameTxt->setText(define ? define->name : code);
        infoParts_.nameTxt->setColor(color);
    }
    if (infoParts_.rarityTxt) {
        infoParts_.rarityTxt->setText(define ? itemColorName(define->color) : "");
        infoParts_.rarityTxt->setColor(color);
    }
    if (infoParts_.desTxt) infoParts_.desTxt->setText(define ? define->getDes() : "");
}
