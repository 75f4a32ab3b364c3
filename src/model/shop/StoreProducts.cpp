/*
 * Translates between store product ids, whole-number price keys and the price text shown, with one
 * fixed table that both lookups scan from the front.
 */
#include "model/shop/StoreProducts.h"

namespace Shop {

const std::array<StoreProducts::Product, StoreProducts::count>& StoreProducts::all() {
    // The order the products were registered in; the keys are not sorted.
    static const std::array<Product, count> products = {{
        {"talvorin2_0.99", 1},
        {"talvorin2_1.99", 2},
        {"talvorin2_2.99", 3},
        {"talvorin2_3.99", 4},
        {"talvorin2_5.99", 6},
        {"talvorin2_11.99", 12},
        {"talvorin2_12.99", 13},
        {"talvorin2_25.99", 26},
        {"talvorin2_51.99", 52},
        {"talvorin2_4.99", 5},
        {"talvorin2_9.99", 10},
        {"talvorin2_19.99", 20},
    }};
    return products;
}

std::string StoreProducts::idForPrice(int priceKey) {
    for (const Product& p : all())
        if (p.priceKey == priceKey) return p.id;
    return {};
}

int StoreProducts::priceOf(const std::string& productId) {
    // The std::string on the left makes this compare the characters, not the two pointers.
    for (const Product& p : all())
        if (productId == p.id) return p.priceKey;
    return -1;
}

std::string StoreProducts::shownPrice(int priceKey) {
    // In cents, so that no float rounding shows.
    const long long cents = static_cast<long long>(priceKey) * 100 - 1;
    // Key 12 gives 1199 cents, so whole is 11 and part is 99.
    const long long whole = cents / 100;
    const long long part = cents % 100;
    // Key 0 gives -1 cents, so 0 and every negative key show this text instead.
    if (cents < 0) return "0.00$";
    return std::to_string(whole) + "." + (part < 10 ? "0" : "") + std::to_string(part) + "$";
}

} // namespace Shop
