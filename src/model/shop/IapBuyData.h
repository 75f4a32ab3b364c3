#pragma once
#include <string>

#include "platform/store/RecordJson.h"

namespace Shop {

// What every shop offer has: its name and prices (whole currency units for real money, ruby for energy).
struct IapBuyData {
    std::string name;
    int price = 0;      // undiscounted price shown beside the real one
    int realPrice = 0;  // price charged; for real money, the key of the store product
    int bonusValue = 0; // percent

    void fields(RecordFields& f) {
        f("name", name);
        f("price", price);
        f("realPrice", realPrice);
        f("bonusValue", bonusValue);
    }
};

} // namespace Shop
