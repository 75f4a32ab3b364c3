/*
 * Runs the hero's inventory screen: it switches the three tabbed grids and draws the worn pieces,
 * the stats and the two currencies from the current player record. Between onEnable and onDisable
 * it listens to InventoryManager::onRefresh, so a sale or a bought cell reaches setUI without a
 * direct call. The grids draw their own cells through their own listeners; the screen just decides
 * which one is active. Widgets come from wire(), and a missing one is skipped.
 */
#include "ui/inventory/AccessoriesManager.h"

#include <string>

#include "model/data/TextContent.h"
#include "model/holder/DataHolder.h"
#include "model/items/CustomInt.h"
#include "model/items/MainItemsDefine.h"
#include "model/progression/MainItemInven.h"
#include "model/progression/PlayerData.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "ui/inventory/InventoryGrid.h"
#include "ui/inventory/InventoryManager.h"
#include "ui/inventory/ItemSlotUI.h"
#include "ui/popups/NotificationPopup.h"

namespace {
// Outline shown in an empty worn slot.
std::string emptySlotSprite(int slot) {
    // The order must follow the numeric values of MainItemType, because setUI casts its loop index
    // to that type: slot 0 gives "ui/slot-empty-armor". There is no range check, so the caller
    // keeps the slot below mainItemTypeCount.
    static const char* names[] = {"armor", "ring", "glover", "amulet", "pants", "shoe"};
    return std::string("ui/slot-empty-") + names[slot];
}

void setTabLook(Button* tab, bool selected) {
    if (!tab) return;
    if (Image* face = tab->gameObject().getComponent<Image>())
        face->setSprite(selected ? "ui/tab-on" : "ui/tab-off");
}
} // namespace

void AccessoriesManager::open() {
    show();
    openMainTab();
}

void AccessoriesManager::openTab(TypeExtend tab) {
    // Callers may go straight to a tab without open(), so a hidden screen is shown first.
    if (!isShowing()) show();
    currentTab_ = tab;
    // Exactly the grid of the chosen tab stays active. A grid redraws itself in onEnable, so
    // changes made while it was hidden need no handling here.
    if (parts_.mainGrid) parts_.mainGrid->gameObject().setActive(tab == TypeExtend::MAIN);
    if (parts_.matGrid) parts_.matGrid->gameObject().setActive(tab == TypeExtend::MATERIAL);
    if (parts_.attrGrid) parts_.attrGrid->gameObject().setActive(tab == TypeExtend::ATTRITION);
    setTabLook(parts_.mainTabBtn, tab == TypeExtend::MAIN);
    setTabLook(parts_.matTabBtn, tab == TypeExtend::MATERIAL);
    setTabLook(parts_.attrTabBtn, tab == TypeExtend::ATTRITION);
}

void AccessoriesManager::showNotEnoughtRuby(int price) {
    if (NotificationPopup* popup = NotificationPopup::current())
        popup->onShow(TextContent::rubyNotEnough, std::to_string(price), "icon/ruby");
    else
        Log::warning("AccessoriesManager: no message popup for the not-enough-ruby notice");
}

void AccessoriesManager::onEnable() {
    InventoryPopup::onEnable();
    // Zero means "not listening". The test keeps a second enable from adding the listener twice
    // and losing the first id, which onDisable needs to remove it.
    if (refreshListener_ == 0)
        refreshListener_ = InventoryManager::onRefresh.addListener([this] { setUI(); });
    // Refreshes sent while the screen was hidden were missed, so it draws once now.
    setUI();
}

void AccessoriesManager::onDisable() {
    InventoryManager::onRefresh.removeListener(refreshListener_);
    refreshListener_ = 0;
}

void AccessoriesManager::setUI() {
    DataHolder* holder = DataHolder::current();
    if (!holder || !holder->playerData()) return;
    const PlayerData& player = *holder->playerData();
    const MainItemsDefine* define = holder->mainItemsDefine();
    for (int slot = 0; slot < mainItemTypeCount; ++slot) {
        ItemSlotUI* cell = parts_.equipSlots[static_cast<size_t>(slot)];
        if (!cell) continue;
        // A slot may keep the key of a piece sold since; that is an empty slot.
        const MainItemInven* piece = player.getItemByType(static_cast<MainItemType>(slot));
        // The equipped mark is left off (false), since a piece in these slots is worn by
        // definition. A null definition is passed on, and the cell then falls back to a plain
        // frame.
        if (piece)
            cell->setMainItem(*piece, define ? define->getMainByCode(piece->code) : nullptr, false);
        else
            cell->setOpen(emptySlotSprite(slot));
    }
    if (parts_.hpTxt) parts_.hpTxt->setText(std::to_string(player.hp()));
    if (parts_.atkTxt) parts_.atkTxt->setText(std::to_string(player.atk()));
    if (parts_.defTxt) parts_.defTxt->setText(std::to_string(player.def()));
    if (parts_.goldTxt) parts_.goldTxt->setText(CustomInt::toString(player.gold()));
    if (parts_.rubyTxt) parts_.rubyTxt->setText(CustomInt::toString(player.ruby()));
}
