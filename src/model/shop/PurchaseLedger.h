#pragma once
#include <string>
#include <vector>

#include "model/items/CommonItem.h"
#include "platform/store/RecordJson.h"

namespace Shop {

// What a buy request pays once the store confirms it.
struct BuyRequest {
    std::string productId;
    int price = 0; // the price key
    std::string name;
    std::string code; // first-time marker of the offer, empty for packages
    std::vector<Common::Item> items;

    void fields(RecordFields& f) {
        f("productId", productId);
        f("price", price);
        f("name", name);
        f("code", code);
        f("items", items);
    }
};

// A sale the store confirmed, with what it pays and whether it was paid.
struct PurchaseRecord {
    std::string transactionId;
    BuyRequest request;
    int granted = 0;

    void fields(RecordFields& f) {
        f("transactionId", transactionId);
        f("request", request);
        f("granted", granted);
    }
};

// The purchases of this device as the store last saw them, kept in the stored settings so that a
// confirmed sale survives the game dying: the requests sent to the store (oldest first; a confirmation
// takes the oldest of its product, a refusal or a cancel drops the newest, which is the one the store was
// just asked), and the confirmed sales, paid or still to pay. Always read from and written whole.
class PurchaseLedger {
  public:
    static constexpr const char* key = "IAP_PURCHASES";
    // Paid sales kept to recognise a confirmation handed over again.
    static constexpr std::size_t keptPaidSales = 64;
    // Requests kept per product; beyond it the oldest, which the store never answered, goes.
    static constexpr std::size_t keptRequestsPerProduct = 8;

    std::vector<BuyRequest> requests;
    std::vector<PurchaseRecord> sales;

    void fields(RecordFields& f) {
        f("requests", requests);
        f("sales", sales);
    }

    static PurchaseLedger load();
    void save();

    // The oldest request waiting for that product.
    const BuyRequest* requestFor(const std::string& productId) const;
    void putRequest(const BuyRequest& request);
    // The newest request for that product goes (refused or cancelled).
    void dropRequest(const std::string& productId);
    // The oldest request for that product goes (confirmed).
    void takeRequest(const std::string& productId);
    PurchaseRecord* sale(const std::string& transactionId);
    // Drops the oldest paid sales beyond keptPaidSales.
    void trim();
};

} // namespace Shop
