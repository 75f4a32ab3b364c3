#pragma once
#include <functional>
#include <string>

#include "platform/core/Behaviour.h"
#include "platform/services/PurchaseService.h"

namespace Shop {

// The adapter to the platform's store: declares the twelve products, starts purchases and hands each
// confirmed sale of one of them to the success action of the buy coordinator.
class Purchaser : public Behaviour, public PurchaseService::Listener {
  public:
    static constexpr const char* kProductIDConsumable1 = "talvorin2_0.99";
    static constexpr const char* kProductIDConsumable2 = "talvorin2_1.99";
    static constexpr const char* kProductIDConsumable3 = "talvorin2_2.99";
    static constexpr const char* kProductIDConsumable4 = "talvorin2_3.99";
    static constexpr const char* kProductIDConsumable5 = "talvorin2_5.99";
    static constexpr const char* kProductIDConsumable6 = "talvorin2_11.99";
    static constexpr const char* kProductIDConsumable7 = "talvorin2_12.99";
    static constexpr const char* kProductIDConsumable8 = "talvorin2_25.99";
    static constexpr const char* kProductIDConsumable9 = "talvorin2_51.99";
    static constexpr const char* kProductIDConsumable10 = "talvorin2_4.99";
    static constexpr const char* kProductIDConsumable11 = "talvorin2_9.99";
    static constexpr const char* kProductIDConsumable12 = "talvorin2_19.99";

    // Runs on a confirmed sale of one of the twelve; true when the sale is paid and may be completed.
    using SuccessAction = std::function<bool(const PurchaseEvent&)>;
    // Runs when the store refuses or the player cancels: the product.
    using FailAction = std::function<void(const std::string&)>;
    void setOnSuccessPurchaser(SuccessAction action) { onSuccessPurchaser_ = std::move(action); }
    void setOnFailPurchaser(FailAction action) { onFailPurchaser_ = std::move(action); }

    void start() override;
    void onDestroy() override;

    void initializePurchasing();
    bool isInitialized() const;
    bool buyConsumable1() { return buyProductId(kProductIDConsumable1); }
    bool buyConsumable2() { return buyProductId(kProductIDConsumable2); }
    bool buyConsumable3() { return buyProductId(kProductIDConsumable3); }
    bool buyConsumable4() { return buyProductId(kProductIDConsumable4); }
    bool buyConsumable5() { return buyProductId(kProductIDConsumable5); }
    bool buyConsumable6() { return buyProductId(kProductIDConsumable6); }
    bool buyConsumable7() { return buyProductId(kProductIDConsumable7); }
    bool buyConsumable8() { return buyProductId(kProductIDConsumable8); }
    bool buyConsumable9() { return buyProductId(kProductIDConsumable9); }
    bool buyConsumable10() { return buyProductId(kProductIDConsumable10); }
    bool buyConsumable11() { return buyProductId(kProductIDConsumable11); }
    bool buyConsumable12() { return buyProductId(kProductIDConsumable12); }
    // False when nothing was sent to the store (not initialised, product not on sale); logged.
    bool buyProductId(const std::string& productId);
    // Returns what the player is told.
    std::string restorePurchases();

    void onInitialized() override;
    void onInitializeFailed(const std::string& reason) override;
    bool processPurchase(const PurchaseEvent& purchase) override;
    void onPurchaseFailed(const std::string& productId, const std::string& reason) override;

  private:
    // Handles the store gave on initialisation: the controller sells, the extensions restore.
    PurchaseService* storeController_ = nullptr;
    PurchaseService* storeExtensionProvider_ = nullptr;
    SuccessAction onSuccessPurchaser_;
    FailAction onFailPurchaser_;
};

} // namespace Shop
