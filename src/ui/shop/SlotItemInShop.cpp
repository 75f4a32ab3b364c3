/*
 * Shows a single offer and buys it on a click. init() decides whether the offer can be shown and
 * binds it; the click handler works only on a bound offer.
 */
#include "ui/shop/SlotItemInShop.h"

#include "model/items/CommonItemDefine.h"
#include "model/items/CustomInt.h"
#include "model/shop/SingleItem.h"
#include "model/shop/StoreProducts.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "ui/events/RewardIcon.h"
#include "ui/shop/ShopFeedback.h"

void SlotItemInShop::wire(const Parts& parts) {
    parts_ = parts;
    if (parts_.btnBuy) parts_.btnBuy->onClick.addListener([this] { onClickBuy(); });
}

bool SlotItemInShop::init(const Shop::SingleItem& offer, const Common::ItemDefine* itemDefine) {
    const Common::ItemDefine::Item* entry = itemDefine ? itemDefine->getItem(offer.item.type) : nullptr;
    // Both refusals come before offer_ and the widgets are touched, so a rejected slot cannot buy
    // anything.
    if (entry == nullptr) return false;
    std::string name = itemDefine->getName(offer.item.type, offer.item.code);
    // Energy has its own entry but no catalogue item behind it.
    if (name.empty() && offer.item.type == Common::ItemTypeUI::ENERGY) name = entry->name;
    if (name.empty()) return false;
    // Held by address, so the offer must outlive the slot.
    offer_ = &offer;
    if (parts_.item) parts_.item->setSprite(RewardIcon::of(offer.item));
    // The offer's own name wins, yet an item without a resolved name was already refused above.
    if (parts_.nameTxt) parts_.nameTxt->setText(offer.name.empty() ? name : offer.name);
    if (parts_.countTxt) parts_.countTxt->setText("x" + CustomInt::toString(offer.item.number));
    if (parts_.price) parts_.price->setText(Shop::StoreProducts::shownPrice(offer.realPrice));
    return true;
}

void SlotItemInShop::onClickBuy() {
    if (offer_ == nullptr) return;
    ShopFeedback::afterRequest(offer_->buy());
}
