#pragma once
#include <array>
#include <string>

namespace Shop {

// The twelve consumable store products, each sold at one price key (whole units, a real price of key − 0.01).
class StoreProducts {
  public:
    struct Product {
        const char* id;
        int priceKey;
    };
    static constexpr int count = 12;
    static const std::array<Product, count>& all();

    // The product sold at that price key, empty when none is.
    static std::string idForPrice(int priceKey);
    // The price key of one of the twelve ids (exact, case-sensitive), -1 for any other.
    static int priceOf(const std::string& productId);
    // "5.99$" for 6: what the shop shows for a price key.
    static std::string shownPrice(int priceKey);
};

} // namespace Shop
