/*
 * Fills an existing shop panel inside a level: moves its title and close button, adds a ruby
 * balance in the top-right corner and the ruby packs below, then sets up the store dialog.
 */
#include "ui/shop/InLevelShop.h"

#include "model/shop/IAPBuy.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/ui/UIBuilder.h"
#include "ui/shop/RubyBalance.h"
#include "ui/shop/ShopCards.h"
#include "ui/shop/StoreDialog.h"

namespace {
using TD = RectTransformData;

// Does nothing if the child is missing or has no RectTransform, so a renamed child simply keeps
// its old layout.
void place(RectTransform& shop, const char* child, const TD& box) {
    if (Transform* t = shop.transform().find(child))
        if (RectTransform* r = t->gameObject().getComponent<RectTransform>()) r->setLayout(box);
}
} // namespace

void InLevelShop::fill(RectTransform& shop) {
    place(shop, "title", TD::centeredAt(640, 50, 600, 60));
    place(shop, "btnClose", TD::centeredAt(640, 670, 200, 60));
    // Spans x 1040 to 1240, clear of the title, which ends at 640 + 300 = 940.
    RectTransform& balance = UIBuilder::panel(shop, "Balance", TD::at(1040, 26, 200, 50));
    UIBuilder::image(balance, "Back", TD::stretch(), "ui/balance-back", Color{0.1f, 0.1f, 0.15f, 0.9f});
    UIBuilder::image(balance, "RubyIcon", TD::at(10, 5, 40, 40), "icon/ruby");
    Text& ruby = UIBuilder::text(balance, "Ruby", TD::at(60, 0, 130, 50), "", 28, Color::white(),
                                 Text::Alignment::MiddleLeft);
    balance.gameObject().addComponent<RubyBalance>().wire(&ruby);
    ShopCards::rubyPacks(shop, 60, 110);
    StoreDialog::build();
    Shop::IAPBuy::current();
}
