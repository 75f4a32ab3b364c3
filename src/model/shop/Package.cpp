/*
 * Sends a bundle's rewards to the buy coordinator with an empty marker code, so paying it sets no
 * first-time marker.
 */
#include "model/shop/Package.h"

#include "model/shop/IAPBuy.h"

namespace Shop {

int Package::buy() const {
    IAPBuy* coordinator = IAPBuy::current();
    if (coordinator == nullptr) return static_cast<int>(IAPBuy::BuyStart::StoreNotReady);
    return static_cast<int>(coordinator->buy(items, realPrice, name, ""));
}

} // namespace Shop
