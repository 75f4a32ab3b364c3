/*
 * Ties an offer popup to the shop coordinator's purchase-success signal: showing the panel
 * subscribes, and a success closes it through the menu when there is one.
 */
#include "ui/shop/OfferPanel.h"

#include "model/shop/IAPBuy.h"
#include "platform/core/GameObject.h"
#include "ui/menu/MainMenu.h"

void OfferPanel::onEnable() {
    if (Shop::IAPBuy* coordinator = Shop::IAPBuy::current())
        paid_ = coordinator->onBuySuccessIAP.connect([this] { close(); });
}

void OfferPanel::close() {
    if (MainMenu* menu = MainMenu::current())
        menu->close(&gameObject());
    else
        gameObject().setActive(false);
}
