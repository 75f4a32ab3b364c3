/*
 * Makes two popups of one layout: a dimmer over the canvas, a centred panel with title and pitch,
 * one shop package card, and two buttons that close it. The public methods differ only in the
 * texts and the package they pass to offer(). The popup's root object goes back through the
 * caller's reference and is left inactive, so showing it is up to the caller.
 */
#include "ui/builders/OfferPanelBuilder.h"

#include <string>

#include "platform/core/GameObject.h"
#include "platform/ui/UIBuilder.h"
#include "ui/menu/EscapeCloser.h"
#include "ui/shop/OfferPanel.h"
#include "ui/shop/ShopCards.h"

namespace {

using TD = RectTransformData;

void offer(GameObject& canvas, const std::string& name, const std::string& title, const std::string& pitch,
           const std::string& package, GameObject*& root) {
    RectTransform& r = UIBuilder::panel(canvas, name, TD::stretch());
    // Set before OfferPanel is added below, because that call goes through root.
    root = &r.gameObject();
    UIBuilder::image(r, "Dimmer", TD::stretch(), "", Color{0, 0, 0, 0.6f});
    RectTransform& panel = UIBuilder::panel(r, "Panel", TD::centered(560, 660));
    UIBuilder::image(panel, "Frame", TD::stretch(), "ui/popup-frame", Color{0.15f, 0.15f, 0.2f, 1});
    UIBuilder::text(panel, "Title", TD::at(20, 14, 520, 48), title, 36, Color::yellow());
    UIBuilder::text(panel, "Pitch", TD::at(20, 62, 520, 40), pitch, 22);
    ShopCards::package(panel, package, TD::at(65, 110, ShopCards::packageWidth, ShopCards::packageHeight));
    OfferPanel* self = &root->addComponent<OfferPanel>();
    Button& close = UIBuilder::button(panel, "Close", TD::at(500, 8, 50, 50), "ui/button-close");
    // The listener copies the pointer, so nothing in it refers to this function's locals.
    close.onClick.addListener([self] { self->close(); });
    EscapeCloser::mark(close);
    UIBuilder::button(panel, "Later", TD::at(190, 598, 180, 50), "ui/button-grey", "Later", 24)
        .onClick.addListener([self] { self->close(); });
    root->setActive(false);
}

} // namespace

void OfferPanelBuilder::starterPack(GameObject& popupCanvas, GameObject*& root) {
    offer(popupCanvas, "StarterPack", "Special offer", "Everything a new hero needs!", "starter", root);
}

void OfferPanelBuilder::upgradeOffer(GameObject& popupCanvas, GameObject*& root) {
    offer(popupCanvas, "UpgradePop", "Upgrade faster", "Materials and gold for your equipment!", "material",
          root);
}
