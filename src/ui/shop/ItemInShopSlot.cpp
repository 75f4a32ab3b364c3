/*
 * Fills the shop's list with one slot per single-item offer, once the data holder, the offers and
 * the slot parts are all there.
 */
#include "ui/shop/ItemInShopSlot.h"

#include "model/holder/DataHolder.h"
#include "model/shop/ShopDefine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "ui/shop/SlotItemInShop.h"

void ItemInShopSlot::start() {
    DataHolder* holder = DataHolder::current();
    if (holder == nullptr || holder->shopDefine() == nullptr || !parts_.holder || !parts_.slot) return;
    for (const Shop::SingleItem& offer : holder->shopDefine()->items) {
        // The index counts kept slots, not offers: if the second of three offers is dropped, the
        // third still gets index 1.
        SlotItemInShop& slot = parts_.slot(*parts_.holder, static_cast<int>(items_.size()));
        if (!slot.init(offer, holder->shopItemDefine())) {
            Log::warning("shop: the offer " + offer.code + " has no display entry; left out");
            GameObject::destroy(slot.gameObject());
            continue;
        }
        items_.push_back(&slot);
    }
}
