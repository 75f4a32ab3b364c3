/*
 * Switches the shop's tabs, runs the restore button and shows the notice for a full inventory. Tab
 * clicks and onEnable() both go through showTab(), which sets every page and tab face from the one
 * index kept in tab_. The inventory notice is separate from the tabs and arrives by the
 * coordinator's signal.
 */
#include "ui/shop/ShopScreen.h"

#include "model/shop/IAPBuy.h"
#include "model/shop/Purchaser.h"
#include "platform/core/GameObject.h"
#include "platform/services/PurchaseService.h"
#include "platform/services/PurchaseServices.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "ui/inventory/OutOfSlotItemPopup.h"
#include "ui/menu/SoundManager.h"
#include "ui/popups/NotificationPopup.h"

std::string ShopScreen::restoreNotSupported(const std::string& platform) {
    return "Restoring purchases is not supported on " + platform + ".";
}

void ShopScreen::wire(const Parts& parts) {
    parts_ = parts;
    // The tab index is captured by value, as the listener runs long after the loop has ended.
    for (int i = 0; i < tabCount; ++i)
        if (Button* b = parts_.tabs[i])
            b->onClick.addListener([this, i] {
                if (SoundManager* sounds = SoundManager::current()) sounds->playAudio("ButtonClick");
                showTab(static_cast<Tab>(i));
            });
    if (parts_.btnRestore) parts_.btnRestore->onClick.addListener([this] { restore(); });
}

void ShopScreen::awake() {
    // Connected for the whole menu visit: the starter pack and the upgrade offer buy through it too.
    if (Shop::IAPBuy* coordinator = Shop::IAPBuy::current())
        inventoryFull_ = coordinator->inventoryFull.connect([] {
            if (OutOfSlotItemPopup* notice = OutOfSlotItemPopup::current())
                notice->init(OutOfSlotItem::TypeOut::SHOP);
        });
}

void ShopScreen::showTab(Tab tab) {
    // Remembered so that onEnable() brings back the tab last shown.
    tab_ = tab;
    for (int i = 0; i < tabCount; ++i) {
        // Pages and tabs share the index of the Tab enum, so their arrays must be filled in that
        // order; missing entries are skipped.
        const bool on = i == static_cast<int>(tab);
        if (parts_.pages[i]) parts_.pages[i]->setActive(on);
        if (parts_.tabs[i])
            if (Image* face = parts_.tabs[i]->gameObject().getComponent<Image>())
                face->setSprite(on ? "ui/tab-on" : "ui/tab-off");
    }
}

void ShopScreen::restore() {
    Shop::IAPBuy* coordinator = Shop::IAPBuy::current();
    // Without a coordinator or its purchaser the button does nothing and shows no message.
    Shop::Purchaser* purchaser = coordinator ? coordinator->purchaser() : nullptr;
    if (purchaser == nullptr) return;
    const std::string said = purchaser->restorePurchases();
    std::string shown;
    // The store's readiness is tested first, so a platform without restore support is named only
    // once the store is initialized.
    if (!purchaser->isInitialized())
        shown = "The store is not available now. Please try again later.";
    else if (PurchaseServices::store().supportsRestore())
        shown = "Restoring your purchases...";
    else
        shown = restoreNotSupported(PurchaseServices::store().platformName());
    if (NotificationPopup* popup = NotificationPopup::current()) popup->onShow(shown);
}
