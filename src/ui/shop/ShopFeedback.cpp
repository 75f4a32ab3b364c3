/*
 * Turns the result of a buy request into a sound or a popup message.
 */
#include "ui/shop/ShopFeedback.h"

#include "model/shop/IAPBuy.h"
#include "ui/menu/SoundManager.h"
#include "ui/popups/NotificationPopup.h"

void ShopFeedback::afterRequest(int buyStart) {
    using Start = Shop::IAPBuy::BuyStart;
    switch (static_cast<Start>(buyStart)) {
    case Start::Asked:
        if (SoundManager* sounds = SoundManager::current()) sounds->playAudio("PayPurchaser");
        break;
    case Start::NoProduct:
    case Start::StoreNotReady:
        if (NotificationPopup* popup = NotificationPopup::current()) popup->onShow(storeNotReady);
        break;
    // Nothing to do here, as ShopScreen answers the coordinator's inventoryFull signal with its
    // own notice.
    case Start::InventoryFull:
        break;
    }
}
