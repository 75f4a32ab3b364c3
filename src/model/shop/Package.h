#pragma once
#include <vector>

#include "model/items/CommonItem.h"
#include "model/shop/IapBuyData.h"

namespace Shop {

// A real-money bundle of several rewards.
struct Package : IapBuyData {
    std::vector<Common::Item> items;

    void fields(RecordFields& f) {
        IapBuyData::fields(f);
        f("items", items);
    }

    // Sends the package to the store at its real price; see IAPBuy::BuyStart.
    int buy() const;
};

} // namespace Shop
