/*
 * Confirms and carries out one sale. init() takes its own copy of the item and fills the widgets
 * without showing the popup; sell() uses that copy up, so init() must run again before another
 * sale. The kind of item is found by dynamic_cast, which decides how it is copied, where its
 * definition is looked up and how many units it counts for. The inventory does the selling, and
 * the worn stats are recalculated only when a worn piece was really sold.
 */
#include "ui/inventory/SellPop.h"

#include <algorithm>
#include <cstdint>
#include <limits>

#include "model/holder/DataHolder.h"
#include "model/items/AttritionItemInven.h"
#include "model/items/MainItemsDefine.h"
#include "model/items/ResourceItemInven.h"
#include "model/progression/Inventory.h"
#include "model/progression/MainItemInven.h"
#include "model/progression/PlayerData.h"
#include "model/progression/ScrollItemInven.h"
#include "platform/core/Log.h"
#include "platform/store/PrefsTransaction.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "ui/inventory/InventoryManager.h"
#include "ui/menu/UpgradeNotifier.h"

namespace {

const MainItemsDefine* catalogue() {
    DataHolder* holder = DataHolder::current();
    return holder ? holder->mainItemsDefine() : nullptr;
}

// Copies by concrete type, since copying through the base would lose the fields of the derived
// class. An unknown kind gives null, which leaves the popup with nothing to sell.
std::unique_ptr<ItemInven> copyOf(const ItemInven& item) {
    if (auto* main = dynamic_cast<const MainItemInven*>(&item)) return std::make_unique<MainItemInven>(*main);
    if (auto* scroll = dynamic_cast<const ScrollItemInven*>(&item))
        return std::make_unique<ScrollItemInven>(*scroll);
    if (auto* res = dynamic_cast<const ResourceItemInven*>(&item))
        return std::make_unique<ResourceItemInven>(*res);
    if (auto* attr = dynamic_cast<const AttritionItemInven*>(&item))
        return std::make_unique<AttritionItemInven>(*attr);
    return nullptr;
}

// The definition of what is sold and the units sold (1 for a piece or a scroll).
const NItem* defineOf(const ItemInven& item, int& units) {
    const MainItemsDefine* define = catalogue();
    // Set before the first return, so the caller gets a usable number even without a definition.
    units = 1;
    if (!define) return nullptr;
    if (dynamic_cast<const MainItemInven*>(&item)) return define->getMainByCode(item.code);
    if (dynamic_cast<const ScrollItemInven*>(&item)) return define->getScrollByCode(item.code);
    if (auto* res = dynamic_cast<const ResourceItemInven*>(&item)) {
        units = res->number;
        return define->getResByCode(item.code);
    }
    if (auto* attr = dynamic_cast<const AttritionItemInven*>(&item)) {
        units = attr->number;
        return define->getAttrByCode(item.code);
    }
    return nullptr;
}

} // namespace

int SellPop::goldFor(const ItemInven& toSell) const {
    int units = 1;
    const NItem* d = defineOf(toSell, units);
    if (!d) return 0;
    // Multiplied in 64 bits and then capped: 50,000 x 100,000 is 5,000,000,000, which a 32-bit int
    // cannot hold, so 2,147,483,647 is shown.
    const int64_t gold = static_cast<int64_t>(d->sellValue) * units;
    return static_cast<int>(std::min<int64_t>(gold, std::numeric_limits<int>::max()));
}

void SellPop::init(const ItemInven& toSell) {
    // toSell must not be the popup's own item(): this assignment destroys the old copy, and toSell
    // is still read below.
    item_ = copyOf(toSell);
    int units = 1;
    const NItem* d = item_ ? defineOf(*item_, units) : nullptr;
    if (parts_.icon) parts_.icon->setSprite(d ? d->icon : "");
    if (parts_.contentTxt) {
        // Without a definition the code stands in for the name, and the Sell button is switched
        // off below.
        const std::string name = d ? d->name : toSell.code;
        const bool stack = dynamic_cast<const ResourceItemInven*>(&toSell) ||
                           dynamic_cast<const AttritionItemInven*>(&toSell);
        parts_.contentTxt->setText("Sell " + name + (stack ? " x" + std::to_string(units) : "") + "?");
    }
    if (parts_.priceTxt) parts_.priceTxt->setText(item_ ? std::to_string(goldFor(*item_)) : "0");
    if (parts_.sellBtn) parts_.sellBtn->setInteractable(item_ != nullptr && d != nullptr);
}

void SellPop::sell() {
    DataHolder* holder = DataHolder::current();
    // Returning here leaves item_ in place, so the sale can still be tried later.
    if (!item_ || !holder || !holder->inventory() || !holder->playerData()) return;
    // Taken before selling, so a second press while the popup closes sells nothing more.
    std::unique_ptr<ItemInven> sold = std::move(item_);
    if (parts_.sellBtn) parts_.sellBtn->setInteractable(false);
    PlayerData& player = *holder->playerData();

    bool wasWorn = false;
    {
        // The sale and the stats it changes are stored together.
        PrefsTransaction sale;
        // Asked before the sale, because afterwards the key in the slot counts as no piece.
        if (auto* piece = dynamic_cast<const MainItemInven*>(sold.get())) {
            const MainItem* d = catalogue() ? catalogue()->getMainByCode(piece->code) : nullptr;
            wasWorn = d && player.isEquipped(d->itemType, piece->key);
        }
        if (Outcome<> sale = holder->inventory()->sellAItem(*sold); !sale) {
            // Gone already (sold elsewhere meanwhile): nothing was paid, the screens just redraw.
            Log::warning("SellPop: " + std::string(refusalCode(sale.error())) + " selling " + sold->key);
            // A refused sale changed no stats, so both the recalculation and the badge are
            // skipped.
            wasWorn = false;
        }
        // The slot keeps the sold piece's key, which counts as no piece; its bonus must leave the stats.
        if (wasWorn) player.reCalStat();
    }
    if (UpgradeNotifier* badge = UpgradeNotifier::current(); wasWorn && badge) badge->refresh();
    // Runs after the transaction's block has ended, and after a refusal too, so the screens drop
    // an item that is gone.
    InventoryManager::refresh();
    close();
}
