/*
 * Fills a package card from the shop definition and passes its buy button on to the store. wire()
 * has to come first, since start() looks the package up by the wired name and keeps a pointer into
 * the shop definition. start() then lays out the reward tiles and writes prices, discount and
 * title icon, and a click buys through that same pointer.
 */
#include "ui/shop/PackageSlot.h"

#include <algorithm>
#include <cstdint>

#include "model/holder/DataHolder.h"
#include "model/items/CommonItemDefine.h"
#include "model/items/CustomInt.h"
#include "model/shop/ShopDefine.h"
#include "model/shop/StoreProducts.h"
#include "platform/core/GameObject.h"
#include "platform/ui/UIBuilder.h"
#include "ui/events/RewardIcon.h"
#include "ui/shop/ShopFeedback.h"

void PackageSlot::wire(const Parts& parts) {
    parts_ = parts;
    if (parts_.btnBuy) parts_.btnBuy->onClick.addListener([this] { onClickBuy(); });
}

// The position in kinds is the index into Parts::titleSprites, so both lists must keep the same
// order: "diamond" gives 2, the third sprite.
int PackageSlot::titleSpriteId(const std::string& name) {
    static const char* kinds[] = {"starter", "material", "diamond", "plantium", "super", "rich"};
    for (int i = 0; i < 6; ++i)
        if (name == kinds[i]) return i;
    return -1;
}

std::string PackageSlot::saleOffText(int price, int realPrice) {
    // A free or mispriced package shows no discount rather than dividing by zero.
    const int64_t off = price > 0 ? (static_cast<int64_t>(price) - realPrice) * 100 / price : 0;
    // A price of 20 sold at 10 gives 50; 3 sold at 2 gives 33, as the division truncates. A real
    // price above the old one comes out negative and is held at 0.
    return "Sale off\n" + std::to_string(std::max<int64_t>(off, 0)) + "%";
}

void PackageSlot::start() {
    if (built_) return;
    // Keeps the tiles from being built twice, as both the framework and a click can call start().
    built_ = true;
    DataHolder* holder = DataHolder::current();
    if (holder == nullptr || holder->shopDefine() == nullptr) return;
    packageData_ = holder->shopDefine()->getPackage(parts_.name);
    // A name the shop does not define hides the whole card.
    if (packageData_ == nullptr) {
        gameObject().setActive(false);
        return;
    }
    const Shop::Package& p = *packageData_;
    if (parts_.holder) {
        // Up to three tiles a row, centred.
        const Common::ItemDefine* names = holder->shopItemDefine();
        const int n = static_cast<int>(p.items.size());
        const float w = parts_.holder->rect().width;
        constexpr float tile = 110, gap = 12, rowHeight = 150;
        for (int i = 0; i < n; ++i) {
            const int row = i / 3;
            // The last row may be short and is centred by its own count. Five items in a width of
            // 430: the first row takes 354 and starts at 38, the second holds two, takes 232 and
            // starts at 99.
            const int inRow = std::min(3, n - row * 3);
            const float left = (w - (inRow * tile + (inRow - 1) * gap)) / 2;
            const float x = left + static_cast<float>(i % 3) * (tile + gap);
            const float y = static_cast<float>(row) * rowHeight;
            const Common::Item& item = p.items[i];
            RectTransform& t =
                UIBuilder::panel(*parts_.holder, "Tile", RectTransformData::at(x, y, tile, 140));
            UIBuilder::image(t, "Back", RectTransformData::at(0, 0, tile, 110), "ui/slot-tile");
            UIBuilder::image(t, "Icon", RectTransformData::at(15, 10, 80, 80), RewardIcon::of(item));
            UIBuilder::text(t, "Count", RectTransformData::at(0, 84, tile, 26),
                            "x" + CustomInt::toString(item.number), 22, Color::white(),
                            Text::Alignment::MiddleRight);
            std::string label = names ? names->getName(item.type, item.code) : "";
            // An item without a name for its type and code falls back to the name of its type's
            // entry.
            if (label.empty() && names != nullptr)
                if (const Common::ItemDefine::Item* entry = names->getItem(item.type)) label = entry->name;
            UIBuilder::text(t, "Name", RectTransformData::at(-6, 112, tile + 12, 40), label, 17,
                            Color{0.85f, 0.85f, 0.9f, 1}, Text::Alignment::UpperCenter);
        }
    }
    if (parts_.priceTxt) parts_.priceTxt->setText(Shop::StoreProducts::shownPrice(p.price));
    if (parts_.realPriceTxt) parts_.realPriceTxt->setText(Shop::StoreProducts::shownPrice(p.realPrice));
    if (parts_.saleOffValue) parts_.saleOffValue->setText(saleOffText(p.price, p.realPrice));
    const int id = titleSpriteId(p.name);
    // The bounds check leaves the icon the card was built with when the name is of no kind or the
    // sprite list is shorter.
    if (parts_.titleIcon && id >= 0 && id < static_cast<int>(parts_.titleSprites.size()))
        parts_.titleIcon->setSprite(parts_.titleSprites[id]);
}

void PackageSlot::onClickBuy() {
    // A click that comes before the first start() loads the package here.
    if (packageData_ == nullptr) start();
    if (packageData_ == nullptr) return;
    ShopFeedback::afterRequest(packageData_->buy());
}
