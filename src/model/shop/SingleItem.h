#pragma once
#include <string>
#include <vector>

#include "model/data/Refusal.h"
#include "model/items/CommonItem.h"
#include "model/shop/IapBuyData.h"

namespace Shop {

// One reward sold alone: a ruby pack, a single offer, or energy bought with ruby.
struct SingleItem : IapBuyData {
    Common::Item item;
    std::string code;       // key of its first-time marker "bought" + code
    int firstTimeBonus = 0; // percent added to the first purchase

    void fields(RecordFields& f) {
        IapBuyData::fields(f);
        f("item", item);
        f("code", code);
        f("firstTimeBonus", firstTimeBonus);
    }

    // The offer has never been bought on this device.
    bool isFirstTime() const;
    // What a purchase pays now: the first purchase carries the first-time bonus.
    std::vector<Common::Item> buildReward() const;
    // A real-money offer: sends its reward (first-time rule included) to the store; see IAPBuy::BuyStart.
    int buy() const;

    // Energy sold for ruby: the amount paid, number plus the bonus percent (integer division).
    int staminaAmount() const;
    // Spends realPrice ruby and pays the amount; refused with nothing changed when ruby is short.
    Outcome<> buyWithRuby() const;
};

} // namespace Shop
