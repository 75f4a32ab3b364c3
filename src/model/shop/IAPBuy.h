#pragma once
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "model/items/CommonItem.h"
#include "model/shop/PurchaseLedger.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Current.h"
#include "platform/core/Signal.h"
#include "platform/services/PurchaseService.h"

namespace Shop {

class Purchaser;

// The buy coordinator: one for the whole run. Sends a request to the store through the purchase adapter
// and pays it once the store confirms it. Each request is kept in the stored settings before the store is
// asked, and each confirmed sale before it is paid, so that a sale is paid exactly once even when the game
// dies in between: the next start pays what was confirmed and not yet paid.
class IAPBuy : public Behaviour {
  public:
    enum class BuyStart {
        Asked,         // the store has the request
        InventoryFull, // refused before the store was asked: no free material slot
        NoProduct,     // no store product at this price
        StoreNotReady, // the store is not initialised or does not sell the product now
    };

    // The run's coordinator, created (surviving scene changes) on first use; none without an engine.
    static IAPBuy* current();

    // The buy flow for a reward and a price key.
    BuyStart onClickBuy(const std::vector<Common::Item>& items, int price);
    // The same with the offer's name (for the store dialog) and its first-time marker code.
    BuyStart buy(const std::vector<Common::Item>& items, int price, const std::string& name,
                 const std::string& markerCode);

    // Listeners while shown: a purchase was paid.
    Signal<> onBuySuccessIAP;
    // A request was refused for want of a free material slot.
    Signal<> inventoryFull;
    // The store refused a request or the player cancelled it: the product.
    Signal<const std::string&> purchaseFailed;

    // The latest request.
    int curPrice() const { return curPrice_; }
    const std::vector<Common::Item>& items() const { return items_; }
    // The request waiting for the store's answer for a product, none when none waits.
    std::optional<BuyRequest> requestFor(const std::string& productId) const;
    Purchaser* purchaser() const { return purchaser_; }

    // A confirmed sale: recorded, then paid in one store transaction with its being marked paid. True once
    // it is paid (now or before), so the store may complete it; false leaves it with the store.
    bool onSuccessPurchaser(const PurchaseEvent& purchase);
    // Pays every recorded sale not yet paid; returns how many.
    int grantRecorded();

    void awake() override;
    void start() override;
    void onDestroy() override;

  private:
    bool grant(const std::string& transactionId);

    static Current<IAPBuy> current_;
    Purchaser* purchaser_ = nullptr;
    // The store product's buy action by price key.
    std::map<int, std::function<bool()>> purchaserMethod_;
    int curPrice_ = 0;
    std::vector<Common::Item> items_;
    bool duplicate_ = false;
};

} // namespace Shop
