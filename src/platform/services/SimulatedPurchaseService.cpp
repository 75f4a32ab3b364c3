/*
 * Plays a store in memory: a purchase asked for waits in awaiting_ until an answer sends it on to
 * delivery, to a failure report or into deferred_, from where approval delivers the oldest.
 * Delivery makes a numbered sale, records it in open_ and hands it to the listener. A sale leaves
 * open_ only through confirmPendingPurchase, called by hand() when the listener accepts it at
 * once, or from outside later.
 */
#include "platform/services/SimulatedPurchaseService.h"

#include <algorithm>
#include <utility>

// Cuts at the last underscore, so "a_b_1.99" gives "1.99"; an id without one comes back whole, and
// one that ends in it gives an empty price.
std::string SimulatedPurchaseService::priceOf(const std::string& productId) {
    const std::size_t cut = productId.rfind('_');
    return cut == std::string::npos ? productId : productId.substr(cut + 1);
}

void SimulatedPurchaseService::initialize(const std::vector<std::string>& consumables, Listener* listener) {
    listener_ = listener;
    if (initFails_) {
        if (listener_) listener_->onInitializeFailed(reasonUnavailable);
        return;
    }
    products_ = consumables;
    initialized_ = true;
    if (!listener_) return;
    listener_->onInitialized();
    // Sales left open by an earlier run are handed over again.
    const std::vector<PurchaseEvent> open = open_;
    // Walks the copy because hand() can erase from open_ through confirmPendingPurchase, which
    // would invalidate iterators over open_ itself.
    for (const PurchaseEvent& sale : open)
        hand(sale);
}

bool SimulatedPurchaseService::productAvailable(const std::string& productId) const {
    return initialized_ && std::find(products_.begin(), products_.end(), productId) != products_.end();
}

void SimulatedPurchaseService::initiatePurchase(const std::string& productId) {
    ++requests_;
    if (!productAvailable(productId)) {
        if (listener_) listener_->onPurchaseFailed(productId, reasonProductUnavailable);
        return;
    }
    if (!awaiting_.empty()) {
        // The store sheet is already up: the second ask is refused, the first one still waits.
        if (listener_) listener_->onPurchaseFailed(productId, reasonPending);
        return;
    }
    awaiting_ = productId;
}

void SimulatedPurchaseService::confirm() {
    if (awaiting_.empty()) return;
    // awaiting_ is emptied before the listener hears of the sale, so a purchase it starts from
    // inside the callback is not refused as pending.
    const std::string product = std::exchange(awaiting_, {});
    deliver(product);
}

void SimulatedPurchaseService::failWaiting(const char* reason) {
    if (awaiting_.empty()) return;
    const std::string product = std::exchange(awaiting_, {});
    if (listener_) listener_->onPurchaseFailed(product, reason);
}

void SimulatedPurchaseService::cancel() {
    failWaiting(reasonCancelled);
}

void SimulatedPurchaseService::fail() {
    failWaiting(reasonDeclined);
}

void SimulatedPurchaseService::defer() {
    if (awaiting_.empty()) return;
    deferred_.push_back(std::exchange(awaiting_, {}));
}

void SimulatedPurchaseService::approve() {
    if (deferred_.empty()) return;
    const std::string product = deferred_.front();
    deferred_.erase(deferred_.begin());
    deliver(product);
}

void SimulatedPurchaseService::deliver(const std::string& productId) {
    PurchaseEvent sale{productId, "sim-" + std::to_string(++lastTransaction_)};
    // Recorded before it is handed over: confirmPendingPurchase looks the sale up in open_ and
    // would ignore one it does not find.
    open_.push_back(sale);
    hand(sale);
}

void SimulatedPurchaseService::redeliver(const PurchaseEvent& purchase) {
    // The match is by transaction, not product: a sale still open is not listed twice, while one
    // already completed is opened again.
    if (std::none_of(open_.begin(), open_.end(),
                     [&](const PurchaseEvent& e) { return e.transactionId == purchase.transactionId; }))
        open_.push_back(purchase);
    hand(purchase);
}

void SimulatedPurchaseService::hand(const PurchaseEvent& purchase) {
    if (!listener_) return;
    if (listener_->processPurchase(purchase)) confirmPendingPurchase(purchase.transactionId);
}

void SimulatedPurchaseService::confirmPendingPurchase(const std::string& transactionId) {
    const auto it = std::find_if(open_.begin(), open_.end(),
                                 [&](const PurchaseEvent& e) { return e.transactionId == transactionId; });
    // An unknown or already confirmed id changes nothing.
    if (it == open_.end()) return;
    open_.erase(it);
    completed_.push_back(transactionId);
}

void SimulatedPurchaseService::restoreTransactions(std::function<void(bool)> done) {
    ++restores_;
    // Consumables are never restored: the store answers at once that it looked.
    if (done) done(true);
}
