/*
 * Keeps purchase requests and confirmed sales as one stored text, which callers load, change and
 * save again. A loaded ledger is a separate copy: a change counts only after save, and save
 * replaces the whole text, so a copy loaded before another save would undo it. IAPBuy therefore
 * loads afresh after calling the store. Lookups return pointers into the vectors, which adding or
 * removing entries can invalidate.
 */
#include "model/shop/PurchaseLedger.h"

#include <algorithm>
#include <iterator>

#include "platform/core/Log.h"
#include "platform/store/PlayerPrefs.h"
#include "platform/store/StoredRecord.h"

namespace Shop {

PurchaseLedger PurchaseLedger::load() {
    PurchaseLedger ledger;
    const StoredRecord::Outcome read = StoredRecord::read(key, PlayerPrefs::getString(key), ledger);
    // An unreadable text is kept beside its key; the purchases it held are in the log.
    if (read == StoredRecord::Outcome::Unreadable) ledger = {};
    return ledger;
}

void PurchaseLedger::save() {
    PlayerPrefs::setString(key, RecordJson::write(*this));
}

const BuyRequest* PurchaseLedger::requestFor(const std::string& productId) const {
    for (const BuyRequest& r : requests)
        if (r.productId == productId) return &r;
    return nullptr;
}

// Makes room before adding: with eight requests for this product, the oldest goes and the new one
// becomes the eighth. Other products' requests are not counted.
void PurchaseLedger::putRequest(const BuyRequest& request) {
    const auto sameProduct = [&](const BuyRequest& r) { return r.productId == request.productId; };
    if (static_cast<std::size_t>(std::count_if(requests.begin(), requests.end(), sameProduct)) >=
        keptRequestsPerProduct)
        takeRequest(request.productId);
    requests.push_back(request);
}

void PurchaseLedger::dropRequest(const std::string& productId) {
    for (auto it = requests.rbegin(); it != requests.rend(); ++it)
        if (it->productId == productId) {
            // A reverse iterator's base lies one element past it, so stepping on first gives the
            // element itself. With requests A, B, A, dropping A erases the last one.
            requests.erase(std::next(it).base());
            return;
        }
}

void PurchaseLedger::takeRequest(const std::string& productId) {
    const auto it = std::find_if(requests.begin(), requests.end(),
                                 [&](const BuyRequest& r) { return r.productId == productId; });
    if (it != requests.end()) requests.erase(it);
}

PurchaseRecord* PurchaseLedger::sale(const std::string& transactionId) {
    for (PurchaseRecord& s : sales)
        if (s.transactionId == transactionId) return &s;
    return nullptr;
}

void PurchaseLedger::trim() {
    std::size_t paid = static_cast<std::size_t>(
        std::count_if(sales.begin(), sales.end(), [](const PurchaseRecord& s) { return s.granted != 0; }));
    // Walks from the oldest sale and steps over unpaid ones, which are still owed. With 66 paid
    // sales, the two oldest paid ones go.
    for (auto it = sales.begin(); it != sales.end() && paid > keptPaidSales;) {
        if (it->granted != 0) {
            it = sales.erase(it);
            --paid;
        } else {
            ++it;
        }
    }
}

} // namespace Shop
