#include "model/shop/IAPBuy.h"

#include <algorithm>

#include "model/data/Announcements.h"
#include "model/data/Records.h"
#include "model/progression/Inventory.h"
#include "model/progression/MissionData.h"
#include "model/progression/PlayerData.h"
#include "model/progression/Reward.h"
#include "model/shop/Purchaser.h"
#include "model/shop/StoreProducts.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/SceneManager.h"
#include "platform/store/PlayerPrefs.h"
#include "platform/store/PrefsTransaction.h"

namespace Shop {

Current<IAPBuy> IAPBuy::current_;

namespace {

bool needsFreeSlot(const std::vector<Common::Item>& items) {
    using Common::ItemTypeUI;
    return std::any_of(items.begin(), items.end(), [](const Common::Item& i) {
        return i.type == ItemTypeUI::RES || i.type == ItemTypeUI::SCROLL ||
               i.type == ItemTypeUI::SCROLL_RANDOM;
    });
}

} // namespace

IAPBuy* IAPBuy::current() {
    if (!Engine::exists()) return nullptr;
    // Only this makes one and it registers at once, so there is nothing to search the scenes for.
    if (IAPBuy* known = current_.get()) return known;
    GameObject& obj = SceneManager::createObject("IAPBuy");
    IAPBuy& made = obj.addComponent<IAPBuy>();
    // Made while a scene is being built, it wakes later: a second call meanwhile must not make another.
    if (!current_.get()) current_.set(&made);
    return &made;
}

void IAPBuy::awake() {
    IAPBuy* other = current_.get();
    if (other != nullptr && other != this) {
        duplicate_ = true;
        GameObject::destroy(gameObject());
        return;
    }
    current_.set(this);
    SceneManager::dontDestroyOnLoad(gameObject());
    purchaser_ = &gameObject().addComponent<Purchaser>();
    Purchaser* p = purchaser_;
    const std::function<bool()> actions[] = {
        [p] { return p->buyConsumable1(); },  [p] { return p->buyConsumable2(); },
        [p] { return p->buyConsumable3(); },  [p] { return p->buyConsumable4(); },
        [p] { return p->buyConsumable5(); },  [p] { return p->buyConsumable6(); },
        [p] { return p->buyConsumable7(); },  [p] { return p->buyConsumable8(); },
        [p] { return p->buyConsumable9(); },  [p] { return p->buyConsumable10(); },
        [p] { return p->buyConsumable11(); }, [p] { return p->buyConsumable12(); },
    };
    for (int i = 0; i < StoreProducts::count; ++i)
        purchaserMethod_[StoreProducts::all()[i].priceKey] = actions[i];
    // Confirmations can come at any time, also for a request of an earlier run.
    purchaser_->setOnSuccessPurchaser([this](const PurchaseEvent& sale) { return onSuccessPurchaser(sale); });
    purchaser_->setOnFailPurchaser([this](const std::string& productId) {
        PurchaseLedger ledger = PurchaseLedger::load();
        if (ledger.requestFor(productId) != nullptr) {
            ledger.dropRequest(productId);
            ledger.save();
        }
        purchaseFailed.emit(productId);
    });
}

void IAPBuy::start() {
    if (duplicate_) return;
    const int paid = grantRecorded();
    if (paid > 0)
        Log::info("purchases: paid " + std::to_string(paid) + " sale(s) confirmed before the restart");
}

void IAPBuy::onDestroy() {
    current_.clear(this);
}

IAPBuy::BuyStart IAPBuy::onClickBuy(const std::vector<Common::Item>& items, int price) {
    return buy(items, price, "", "");
}

IAPBuy::BuyStart IAPBuy::buy(const std::vector<Common::Item>& items, int price, const std::string& name,
                             const std::string& markerCode) {
    const Records::Parts* records = Records::current();
    if (records != nullptr && records->inventory != nullptr && needsFreeSlot(items) &&
        records->inventory->getFreeSlotResource() < 1) {
        inventoryFull.emit();
        return BuyStart::InventoryFull;
    }
    const std::string productId = StoreProducts::idForPrice(price);
    if (productId.empty()) {
        // Asking the store for a price nobody sells would charge nothing and pay nothing.
        Log::warning("purchases: no store product at price " + std::to_string(price) + "; request refused");
        return BuyStart::NoProduct;
    }
    curPrice_ = price;
    items_ = items;
    // Kept before the store hears of it: its answer may come after a restart.
    PurchaseLedger ledger = PurchaseLedger::load();
    ledger.putRequest({productId, price, name, markerCode, items});
    ledger.save();
    bool sent = false;
    if (purchaser_ != nullptr)
        sent = purchaserMethod_.at(price)();
    else
        Log::info("BuyProductID FAIL. Not initialized.");
    if (!sent) {
        ledger = PurchaseLedger::load();
        ledger.dropRequest(productId);
        ledger.save();
        return BuyStart::StoreNotReady;
    }
    return BuyStart::Asked;
}

std::optional<BuyRequest> IAPBuy::requestFor(const std::string& productId) const {
    const PurchaseLedger ledger = PurchaseLedger::load();
    if (const BuyRequest* r = ledger.requestFor(productId)) return *r;
    return std::nullopt;
}

bool IAPBuy::onSuccessPurchaser(const PurchaseEvent& purchase) {
    if (Records::current() == nullptr) return false; // nothing to pay into yet: the store keeps it
    PurchaseLedger ledger = PurchaseLedger::load();
    if (const PurchaseRecord* known = ledger.sale(purchase.transactionId)) {
        if (known->granted != 0) return true; // handed over again after it was paid
        return grant(purchase.transactionId);
    }
    const BuyRequest* request = ledger.requestFor(purchase.productId);
    if (request == nullptr) {
        // Never asked for here: what it pays is unknown, so it stays with the store, unpaid and unlost.
        Log::warning("purchases: no request for the confirmed product '" + purchase.productId +
                     "'; left with the store");
        return false;
    }
    // The confirmation is stored first, on its own: from here on a restart pays it.
    ledger.sales.push_back({purchase.transactionId, *request, 0});
    ledger.takeRequest(purchase.productId);
    ledger.save();
    return grant(purchase.transactionId);
}

bool IAPBuy::grant(const std::string& transactionId) {
    const Records::Parts* records = Records::current();
    if (records == nullptr || records->playerData == nullptr) return false;
    {
        // The payment and its mark as paid are kept together or not at all.
        PrefsTransaction payment;
        PurchaseLedger ledger = PurchaseLedger::load();
        PurchaseRecord* sale = ledger.sale(transactionId);
        if (sale == nullptr || sale->granted != 0) return sale != nullptr;
        const BuyRequest request = sale->request;
        sale->granted = 1;
        ledger.trim();
        ledger.save();

        Log::info("onSuccessPurchaser");
        records->playerData->addTotalIapPurchased(static_cast<float>(request.price));
        if (records->missionData != nullptr) records->missionData->addDone("PURCHASER");
        // The bought offer's own first-time bonus is used, whichever screen shows it.
        if (!request.code.empty()) PlayerPrefs::setInt("bought" + request.code, 1);
        onBuySuccessIAP.emit();
        Announcements::get().paid.emit(Announcements::Payment::Ruby);
        for (const Common::Item& item : request.items)
            Reward::give(item, 1);
    }
    return true;
}

int IAPBuy::grantRecorded() {
    std::vector<std::string> unpaid;
    for (const PurchaseRecord& sale : PurchaseLedger::load().sales)
        if (sale.granted == 0) unpaid.push_back(sale.transactionId);
    int paid = 0;
    for (const std::string& id : unpaid)
        paid += grant(id) ? 1 : 0;
    return paid;
}

} // namespace Shop
