/*
 * Connects the simulated store's pending purchase to a modal sheet. build() creates the canvas and
 * widgets and passes them to wire(), which binds the two buttons. From then on update() polls the
 * store each frame and opens, rewords or closes the sheet when the awaited product id changes. The
 * buttons only answer the store; the sheet closes once a later update() sees no product waiting.
 */
#include "ui/shop/StoreDialog.h"

#include "model/shop/IAPBuy.h"
#include "platform/core/GameObject.h"
#include "platform/services/PurchaseServices.h"
#include "platform/services/SimulatedPurchaseService.h"
#include "platform/ui/UIBuilder.h"
#include "ui/menu/EscapeCloser.h"
#include "ui/shop/ShopCards.h"

namespace {
// Above the popups of both scenes.
constexpr int storeOrder = 500;
} // namespace

void StoreDialog::wire(const Parts& parts) {
    parts_ = parts;
    // The store is looked up at press time rather than captured, so a press does nothing when no
    // simulated store exists.
    if (parts_.btnConfirm)
        parts_.btnConfirm->onClick.addListener([] {
            if (SimulatedPurchaseService* store = PurchaseServices::simulated()) store->confirm();
        });
    if (parts_.btnCancel)
        parts_.btnCancel->onClick.addListener([] {
            if (SimulatedPurchaseService* store = PurchaseServices::simulated()) store->cancel();
        });
}

std::string StoreDialog::question(const std::string& productId) {
    // The raw product id stays as the name when no coordinator is present, or when its request is
    // missing or has an empty name.
    std::string name = productId;
    if (Shop::IAPBuy* coordinator = Shop::IAPBuy::current())
        if (auto request = coordinator->requestFor(productId); request && !request->name.empty())
            name = ShopCards::packageTitle(request->name); // a package's own title, else the offer's name
    return "Buy " + name + " for $" + SimulatedPurchaseService::priceOf(productId) + "?";
}

void StoreDialog::update() {
    SimulatedPurchaseService* store = PurchaseServices::simulated();
    const std::string waiting = store ? store->awaitingProduct() : std::string();
    // Acts only on a change, so text and panel are not rewritten every frame. An empty id means
    // nothing is waiting.
    if (waiting == shown_) return;
    shown_ = waiting;
    if (parts_.message && !waiting.empty()) parts_.message->setText(question(waiting));
    if (parts_.panel) parts_.panel->setActive(!waiting.empty());
}

StoreDialog& StoreDialog::build() {
    using TD = RectTransformData;
    Canvas& canvas = UIBuilder::canvas("StoreCanvas", storeOrder);
    // The component sits on the canvas object, not on the panel it hides; on the panel, hiding it
    // would also stop the update() that has to show it again.
    StoreDialog& dialog = canvas.gameObject().addComponent<StoreDialog>();
    RectTransform& root = UIBuilder::panel(canvas, "StoreDialog", TD::stretch());
    UIBuilder::image(root, "Dimmer", TD::stretch(), "", Color{0, 0, 0, 0.55f});
    RectTransform& sheet = UIBuilder::panel(root, "Sheet", TD::centered(560, 300));
    UIBuilder::image(sheet, "Frame", TD::stretch(), "ui/store-sheet", Color{0.94f, 0.94f, 0.96f, 1});
    UIBuilder::text(sheet, "Store", TD::centeredAt(280, 36, 500, 40), "Store", 24,
                    Color{0.35f, 0.35f, 0.4f, 1});
    Text& message = UIBuilder::text(sheet, "Message", TD::centeredAt(280, 120, 500, 90), "", 30,
                                    Color{0.1f, 0.1f, 0.12f, 1});
    Button& confirm = UIBuilder::button(sheet, "Confirm", TD::centeredAt(150, 240, 220, 64),
                                        "ui/button-green", "Confirm", 28);
    Button& cancel =
        UIBuilder::button(sheet, "Cancel", TD::centeredAt(410, 240, 220, 64), "ui/button-grey", "Cancel", 28);
    EscapeCloser::mark(cancel);
    dialog.wire(
        {.panel = &root.gameObject(), .message = &message, .btnConfirm = &confirm, .btnCancel = &cancel});
    // Must start hidden to match the empty shown_: with nothing waiting, update() returns early
    // and would never hide it.
    root.gameObject().setActive(false);
    return dialog;
}
