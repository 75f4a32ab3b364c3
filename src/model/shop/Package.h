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
};

} // namespace Shop
