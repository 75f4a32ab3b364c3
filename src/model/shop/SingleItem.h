#pragma once
#include <string>
#include <vector>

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
};

} // namespace Shop
