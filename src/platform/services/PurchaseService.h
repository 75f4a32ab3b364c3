#pragma once
#include <functional>
#include <string>
#include <vector>

// A confirmed purchase as the store hands it over: the product and the store's own id of this sale.
struct PurchaseEvent {
    std::string productId;
    std::string transactionId;
};

// The platform's store for consumable products, as the game uses it. Answers come back as Listener calls
// on the main thread, usually some frames later (the player decides in the store's own sheet).
class PurchaseService {
  public:
    class Listener {
      public:
        virtual ~Listener() = default;
        virtual void onInitialized() = 0;
        virtual void onInitializeFailed(const std::string& reason) = 0;
        // True marks the sale complete at once; false leaves it with the store, which hands it over again
        // after the next initialisation until it is completed.
        virtual bool processPurchase(const PurchaseEvent& purchase) = 0;
        virtual void onPurchaseFailed(const std::string& productId, const std::string& reason) = 0;
    };

    virtual ~PurchaseService() = default;

    // Declares the consumable products and connects the listener; null stops the calls.
    virtual void initialize(const std::vector<std::string>& consumables, Listener* listener) = 0;
    virtual void setListener(Listener* listener) = 0;
    // Stops the calls to this listener when it is the one connected (a listener going away).
    virtual void removeListener(Listener* listener) = 0;
    // Known to the store and on sale now.
    virtual bool productAvailable(const std::string& productId) const = 0;
    virtual void initiatePurchase(const std::string& productId) = 0;
    // The game has granted a sale that processPurchase left open.
    virtual void confirmPendingPurchase(const std::string& transactionId) = 0;

    // The two Apple platforms restore earlier sales; the others cannot.
    virtual bool supportsRestore() const = 0;
    virtual void restoreTransactions(std::function<void(bool)> done) = 0;
    // Shown in logs ("Linux").
    virtual std::string platformName() const = 0;

    // Steps whatever is pending; real services deliver on their own.
    virtual void update(float /*unscaledDelta*/) {}
};
