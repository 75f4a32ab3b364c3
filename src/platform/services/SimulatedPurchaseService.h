#pragma once
#include <string>
#include <vector>

#include "platform/services/PurchaseService.h"

// Stands in for the platform's store. A purchase waits for the player's answer (the desktop shows a small
// store dialog, tests answer directly): confirm, cancel, fail, or defer (pending, approved later). A sale
// that the game did not mark complete stays open and is handed over again after the next initialisation,
// as real stores do.
class SimulatedPurchaseService : public PurchaseService {
  public:
    // Failure reasons the simulated store reports.
    static constexpr const char* reasonUnavailable = "PurchasingUnavailable";
    static constexpr const char* reasonProductUnavailable = "ProductUnavailable";
    static constexpr const char* reasonPending = "ExistingPurchasePending";
    static constexpr const char* reasonCancelled = "UserCancelled";
    static constexpr const char* reasonDeclined = "PaymentDeclined";

    // Whether the next initialisations succeed.
    void setInitFails(bool fails) { initFails_ = fails; }
    // Whether the store offers restoring (the Apple platforms do).
    void setSupportsRestore(bool supports) { supportsRestore_ = supports; }
    void setPlatformName(std::string name) { platformName_ = std::move(name); }

    // The purchase waiting for the player's answer, empty when none.
    const std::string& awaitingProduct() const { return awaiting_; }
    // "4.99" for "talvorin2_4.99": the store's price of a product, from the part of its id after '_'.
    static std::string priceOf(const std::string& productId);
    // The player's answers to the waiting purchase; nothing happens when none waits.
    void confirm();
    void cancel();
    void fail();
    // Leaves the purchase pending (a parent's approval, a slow payment); approve() confirms the oldest.
    void defer();
    void approve();
    int deferredCount() const { return static_cast<int>(deferred_.size()); }

    // Hands over a confirmation the game did not ask for now (a late answer, another device's product).
    void deliver(const std::string& productId);
    // Hands an earlier sale over again, as a store does after a lost acknowledgement.
    void redeliver(const PurchaseEvent& purchase);

    // What the game asked for and what it completed, for tests.
    bool initialized() const { return initialized_; }
    const std::vector<std::string>& products() const { return products_; }
    int purchaseRequests() const { return requests_; }
    const std::vector<PurchaseEvent>& openSales() const { return open_; }
    const std::vector<std::string>& completed() const { return completed_; }
    int restoreRequests() const { return restores_; }

    void initialize(const std::vector<std::string>& consumables, Listener* listener) override;
    void setListener(Listener* listener) override { listener_ = listener; }
    void removeListener(Listener* listener) override {
        if (listener_ == listener) listener_ = nullptr;
    }
    bool productAvailable(const std::string& productId) const override;
    void initiatePurchase(const std::string& productId) override;
    void confirmPendingPurchase(const std::string& transactionId) override;
    bool supportsRestore() const override { return supportsRestore_; }
    void restoreTransactions(std::function<void(bool)> done) override;
    std::string platformName() const override { return platformName_; }

  private:
    void hand(const PurchaseEvent& purchase);
    void failWaiting(const char* reason);

    Listener* listener_ = nullptr;
    bool initialized_ = false;
    bool initFails_ = false;
    bool supportsRestore_ = false;
    std::string platformName_ = "Linux";
    std::vector<std::string> products_;
    std::string awaiting_;
    std::vector<std::string> deferred_;
    std::vector<PurchaseEvent> open_;
    std::vector<std::string> completed_;
    int requests_ = 0;
    int restores_ = 0;
    int lastTransaction_ = 0;
};
