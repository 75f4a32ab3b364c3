#pragma once

// What the player hears and reads after a buy button: the purchase sound when the store was asked, a
// message when the store cannot sell now. The inventory-full notice comes from the coordinator's signal.
class ShopFeedback {
  public:
    static constexpr const char* storeNotReady = "The store is not available now. Please try again later.";
    // A result of Package::buy or SingleItem::buy.
    static void afterRequest(int buyStart);
};
