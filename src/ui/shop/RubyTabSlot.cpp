/*
 * Draws one ruby pack and sends its purchase to the store. The result of buy() covers only the
 * request; payment is reported later by the coordinator's signal, which each enabled slot listens
 * to in order to redraw. refresh() reads the offer anew and recomputes the first-time state that
 * decides both the banner and the bonus in the amount.
 */
#include "ui/shop/RubyTabSlot.h"

#include <cstdint>

#include "model/holder/DataHolder.h"
#include "model/items/CustomInt.h"
#include "model/shop/IAPBuy.h"
#include "model/shop/ShopDefine.h"
#include "model/shop/StoreProducts.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "ui/events/RewardIcon.h"
#include "ui/shop/ShopFeedback.h"

void RubyTabSlot::wire(const Parts& parts) {
    parts_ = parts;
    if (parts_.btnBuy) parts_.btnBuy->onClick.addListener([this] { onClickBuy(); });
}

std::string RubyTabSlot::bannerText(int firstTimeBonus) {
    return "First time buy \n<color=#28FF00FF>+" + std::to_string(firstTimeBonus) + "%</color>";
}

std::string RubyTabSlot::amountText(const Shop::SingleItem& offer, bool firstTime) {
    std::string text = CustomInt::toString(offer.item.number);
    if (firstTime && offer.firstTimeBonus > 0) {
        // Percent of the base amount, rounded down: 50% of 100 adds 50, 25% of 30 adds 7. The
        // 64-bit product keeps large amounts from overflowing before the division.
        const int64_t bonus = static_cast<int64_t>(offer.firstTimeBonus) * offer.item.number / 100;
        text += "<color=#28FF00FF> +" + CustomInt::toString(static_cast<int>(bonus)) + "</color>";
    }
    return text;
}

const Shop::SingleItem* RubyTabSlot::offer() const {
    DataHolder* holder = DataHolder::current();
    if (holder == nullptr || holder->shopDefine() == nullptr) return nullptr;
    const auto& rubys = holder->shopDefine()->rubys;
    // An id past the end of the list gives null, which makes refresh() hide the pack and a click
    // do nothing.
    if (parts_.id < 0 || parts_.id >= static_cast<int>(rubys.size())) return nullptr;
    return &rubys[parts_.id];
}

void RubyTabSlot::refresh() {
    const Shop::SingleItem* o = offer();
    if (o == nullptr) {
        gameObject().setActive(false);
        return;
    }
    isFirstTime_ = o->isFirstTime();
    // A pack with no bonus set shows no banner even before its first purchase.
    const bool banner = isFirstTime_ && o->firstTimeBonus > 0;
    if (parts_.firstTimeBanner) parts_.firstTimeBanner->setActive(banner);
    if (parts_.desInBanner) parts_.desInBanner->setText(bannerText(o->firstTimeBonus));
    if (parts_.numberTxt) parts_.numberTxt->setText(amountText(*o, isFirstTime_));
    if (parts_.titleTxt) parts_.titleTxt->setText(o->name);
    if (parts_.price) parts_.price->setText(Shop::StoreProducts::shownPrice(o->realPrice));
    if (parts_.item) parts_.item->setSprite(RewardIcon::of(o->item));
}

void RubyTabSlot::onClickBuy() {
    const Shop::SingleItem* o = offer();
    if (o == nullptr) return;
    // Whatever buy() answers is turned into a sound or a message there.
    ShopFeedback::afterRequest(o->buy());
    refresh();
}

void RubyTabSlot::onEnable() {
    // The bought pack's marker is set with its payment; every pack redraws.
    if (Shop::IAPBuy* coordinator = Shop::IAPBuy::current())
        bought_ = coordinator->onBuySuccessIAP.connect([this] { refresh(); });
    // Redraws at once, since a payment made while this slot was disabled did not reach it through
    // the signal.
    refresh();
}

void RubyTabSlot::onDisable() {
    // Ends the subscription made in onEnable(), so a hidden pack is not redrawn.
    bought_.reset();
}
