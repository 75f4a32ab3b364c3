/*
 * Works out what a single offer pays and buys it in one of two ways. Real-money offers go through
 * the buy coordinator and are paid after the store confirms them, while energy is paid for in ruby
 * and given at once. Each way applies its own bonus, firstTimeBonus or bonusValue, rounded down
 * and capped at the largest int.
 */
#include "model/shop/SingleItem.h"

#include <cstdint>
#include <limits>

#include "model/data/Records.h"
#include "model/progression/PlayerData.h"
#include "model/progression/Reward.h"
#include "model/shop/IAPBuy.h"
#include "platform/store/PlayerPrefs.h"
#include "platform/store/PrefsTransaction.h"

namespace Shop {

// The marker is set by IAPBuy when a sale is paid, so an offer that was requested but not yet
// confirmed still counts as first time.
bool SingleItem::isFirstTime() const {
    return PlayerPrefs::getInt("bought" + code, 0) == 0;
}

std::vector<Common::Item> SingleItem::buildReward() const {
    if (!isFirstTime()) return {item};
    Common::Item first;
    first.code = item.code;
    first.type = item.type;
    // The integer part of (1 + bonus/100) x number, in exact integers and without wrapping.
    const int64_t grown = static_cast<int64_t>(item.number) * (100 + firstTimeBonus) / 100;
    // For 15 pieces and a bonus of 10, 15 x 110 / 100 gives 16.
    first.number =
        grown > std::numeric_limits<int>::max() ? std::numeric_limits<int>::max() : static_cast<int>(grown);
    return {first};
}

} // namespace Shop

namespace Shop {

int SingleItem::buy() const {
    IAPBuy* coordinator = IAPBuy::current();
    if (coordinator == nullptr) return static_cast<int>(IAPBuy::BuyStart::StoreNotReady);
    // The reward is fixed here and stored with the request, so the sale pays this amount even if
    // the marker changes before the confirmation.
    return static_cast<int>(coordinator->buy(buildReward(), realPrice, name, code));
}

int SingleItem::staminaAmount() const {
    if (bonusValue <= 0) return item.number;
    const int64_t total =
        static_cast<int64_t>(item.number) + static_cast<int64_t>(item.number) * bonusValue / 100;
    return total > std::numeric_limits<int>::max() ? std::numeric_limits<int>::max()
                                                   : static_cast<int>(total);
}

Outcome<> SingleItem::buyWithRuby() const {
    const Records::Parts* records = Records::current();
    // Without player data there is no ruby to spend, so the caller sees the same refusal as for
    // too little ruby.
    if (records == nullptr || records->playerData == nullptr)
        return Outcome<>::refused(Refusal::NotEnoughRuby);
    // The spend and the energy are one action: both are kept or neither.
    PrefsTransaction purchase;
    if (Outcome<> spent = records->playerData->spendRuby(realPrice); !spent) return spent;
    // The bonus goes onto a copy, so the catalogue's own item keeps its base number for the next
    // purchase.
    Common::Item paid = item;
    paid.number = staminaAmount();
    Reward::give(paid, 1);
    return {};
}

} // namespace Shop
