/*
 * Connects the buy coordinator to the platform's store. Starting the component registers the
 * product ids and this listener, and the store handles stay null until the store reports that it
 * is initialised. Until then, buying and restoring are refused with a log line. A purchase that
 * was started is answered later through processPurchase or onPurchaseFailed, which pass the answer
 * to the actions the coordinator set.
 */
#include "model/shop/Purchaser.h"

#include <vector>

#include "model/shop/StoreProducts.h"
#include "platform/core/Log.h"
#include "platform/services/PurchaseServices.h"

namespace Shop {

// The store may hand over sales once it is initialised, so both actions must be set by then;
// IAPBuy sets them right after adding this component.
void Purchaser::start() {
    initializePurchasing();
}

void Purchaser::onDestroy() {
    // The store may be gone already (the engine ending); a live one stops calling this adapter.
    if (PurchaseService* store = PurchaseServices::existing()) store->removeListener(this);
    // With both handles null, isInitialized is false again, so a late buy is refused instead of
    // reaching a store that may be gone.
    storeController_ = nullptr;
    storeExtensionProvider_ = nullptr;
}

void Purchaser::initializePurchasing() {
    if (isInitialized()) return;
    std::vector<std::string> consumables;
    for (const StoreProducts::Product& p : StoreProducts::all())
        consumables.emplace_back(p.id);
    PurchaseServices::store().initialize(consumables, this);
}

bool Purchaser::isInitialized() const {
    return storeController_ != nullptr && storeExtensionProvider_ != nullptr;
}

// True means only that the request was sent, not that anything was bought. On false, IAPBuy drops
// the request it had just stored, so every path that sends nothing must return false.
bool Purchaser::buyProductId(const std::string& productId) {
    if (!isInitialized()) {
        Log::info("BuyProductID FAIL. Not initialized.");
        return false;
    }
    if (!storeController_->productAvailable(productId)) {
        Log::info("BuyProductID: FAIL. Not purchasing product, either is not found or is not available for "
                  "purchase");
        return false;
    }
    Log::info("Purchasing product asychronously: '" + productId + "'");
    storeController_->initiatePurchase(productId);
    return true;
}

std::string Purchaser::restorePurchases() {
    if (!isInitialized()) {
        const std::string line = "RestorePurchases FAIL. Not initialized.";
        Log::info(line);
        return line;
    }
    if (storeExtensionProvider_->supportsRestore()) {
        Log::info("RestorePurchases started ...");
        // The callback captures nothing of this adapter, so it may still run after the adapter is
        // destroyed.
        storeExtensionProvider_->restoreTransactions([](bool result) {
            Log::info(std::string("RestorePurchases continuing: ") + (result ? "True" : "False") +
                      ". If no further messages, no purchases available to restore.");
        });
        return "RestorePurchases started ...";
    }
    const std::string line = "RestorePurchases FAIL. Not supported on this platform. Current = " +
                             storeController_->platformName();
    Log::info(line);
    return line;
}

void Purchaser::onInitialized() {
    PurchaseService& store = PurchaseServices::store();
    // Both handles point to the same store object, so they are set together and cleared together.
    storeController_ = &store;
    storeExtensionProvider_ = &store;
}

void Purchaser::onInitializeFailed(const std::string& reason) {
    // Nothing is shown: the buttons stay, and a buy logs that the store is not ready.
    Log::warning("purchases: the store did not initialise: " + reason);
}

bool Purchaser::processPurchase(const PurchaseEvent& purchase) {
    if (StoreProducts::priceOf(purchase.productId) < 0) {
        // Not one of ours: completed so the store stops handing it over, and nothing is paid.
        Log::warning("purchases: unknown product '" + purchase.productId + "' confirmed; nothing granted");
        return true;
    }
    Log::info("ProcessPurchase: PASS. Product: '" + purchase.productId + "'");
    // Without a success action nobody can pay the sale, so false leaves it with the store instead
    // of completing it unpaid.
    if (!onSuccessPurchaser_) return false;
    return onSuccessPurchaser_(purchase);
}

void Purchaser::onPurchaseFailed(const std::string& productId, const std::string& reason) {
    Log::info("purchases: " + productId + " not bought: " + reason);
    if (onFailPurchaser_) onFailPurchaser_(productId);
}

} // namespace Shop
