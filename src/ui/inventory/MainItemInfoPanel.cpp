/*
 * Draws one equipment piece from two lookups made afresh on each redraw: the held piece by its
 * key, and the definition by its code. init() stores a copy of the piece and draws it; setUI()
 * renews that copy while the inventory still has the piece, so the last known state stays on show
 * once it is gone. Both buttons look the piece up again when pressed and do nothing if it is
 * missing.
 */
#include "ui/inventory/MainItemInfoPanel.h"

#include "model/holder/DataHolder.h"
#include "model/items/MainItem.h"
#include "model/items/MainItemsDefine.h"
#include "model/progression/Inventory.h"
#include "model/progression/PlayerData.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "ui/inventory/InventoryManager.h"
#include "ui/menu/UpgradeNotifier.h"

namespace {
const char* slotName(MainItemType type) {
    switch (type) {
    case MainItemType::ARMOR:
        return "Armor";
    case MainItemType::RING:
        return "Ring";
    case MainItemType::GLOVER:
        return "Glove";
    case MainItemType::AMULET:
        return "Amulet";
    case MainItemType::PANTS:
        return "Pants";
    case MainItemType::SHOE:
        return "Shoes";
    }
    // Reached only by a value outside the six cases, which gets an empty label.
    return "";
}
} // namespace

// The copy has to be stored before setUI(), which finds the piece by the key in item_.
void MainItemInfoPanel::init(const MainItemInven& piece) {
    item_ = piece;
    setUI();
}

const MainItemInven* MainItemInfoPanel::held() const {
    DataHolder* holder = DataHolder::current();
    return holder && holder->inventory() ? holder->inventory()->getMainItemByKey(item_.key) : nullptr;
}

const MainItem* MainItemInfoPanel::define() const {
    DataHolder* holder = DataHolder::current();
    return holder && holder->mainItemsDefine() ? holder->mainItemsDefine()->getMainByCode(item_.code)
                                               : nullptr;
}

void MainItemInfoPanel::setUI() {
    const MainItemInven* now = held();
    // An upgrade while the panel is open changes the level it shows.
    if (now) item_ = *now;
    const MainItem* d = define();
    showDefine(d, item_.code);
    if (parts_.levelTxt) parts_.levelTxt->setText(item_.getLevelString());
    if (parts_.slotTxt) parts_.slotTxt->setText(d ? slotName(d->itemType) : "");
    const size_t options = d ? d->optionItem.size() : 0;
    for (size_t i = 0; i < parts_.optionTxts.size(); ++i) {
        Text* line = parts_.optionTxts[i];
        if (!line) continue;
        const bool used = i < options;
        line->setText(used ? d->optionItem[i].getOpDesRichText(item_.level) : "");
        line->gameObject().setActive(used);
    }
    if (infoParts().sellValueTxt) infoParts().sellValueTxt->setText(d ? d->getSellValue() : "");

    const PlayerData* player = DataHolder::current() ? DataHolder::current()->playerData() : nullptr;
    const bool equipped = d && player && player->isEquipped(d->itemType, item_.key);
    if (parts_.equipTxt) parts_.equipTxt->setText(equipped ? unEquipText : equipText);
    // A piece that is no longer held (sold meanwhile) or has no definition can be neither worn nor sold.
    const bool usable = now && d && player;
    if (parts_.equipBtn) parts_.equipBtn->setInteractable(usable);
    if (infoParts().sellBtn) infoParts().sellBtn->setInteractable(usable);
}

void MainItemInfoPanel::onEquip() {
    DataHolder* holder = DataHolder::current();
    const MainItem* d = define();
    if (!holder || !holder->playerData() || !d || !held()) return;
    PlayerData& player = *holder->playerData();
    if (player.isEquipped(d->itemType, item_.key))
        player.unequip(d->itemType);
    else
        player.equip(d->itemType, item_.key);
    // The worn state is changed first, so that the screens and the badge redraw from the new one.
    InventoryManager::refresh();
    if (UpgradeNotifier* badge = UpgradeNotifier::current()) badge->refresh();
}

void MainItemInfoPanel::onSell() {
    const MainItemInven* now = held();
    if (!now) return;
    // Copied because the pointer leads to the inventory's own piece, while the popup opens only
    // after this panel has closed.
    const MainItemInven piece = *now;
    close();
    if (InventoryManager* manager = InventoryManager::current()) manager->showSellPop(piece);
}
