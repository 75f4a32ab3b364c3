/*
 * Rolls the black market's offers, restores them from storage and marks them sold. An offer's
 * position ties it to its flag in status_, so a roll clears the flags and rebuilds the list
 * together, then saves. Loading keeps the authored currency pictures, gives each stored offer its
 * picture again through iconOf, and falls back to a fresh roll when the list fails a check.
 */
#include "model/items/BlackMarketData.h"

#include <algorithm>

#include "model/items/ItemCatalogue.h"
#include "model/items/MainItemsDefine.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"

namespace {

// What a catalogue draw needs, plus the amount and ruby price its result is sold at. A roll starts
// with kind -1, meaning no draw; the currency cases leave it so and fill the offer directly.
struct ItemOffer {
    int kind; // catalogue list of getRandomItemWithRange
    int minColor;
    int maxColor;
    int number;
    int price;
};

} // namespace

void BlackMarketData::initItem() {
    status_.fill(0);
    itemsToBuy_.clear();
    const MainItemsDefine* define = ItemCatalogue::current();
    auto currency = [&](const char* code, int number, int price, const std::string& icon) {
        ItemInBM offer;
        offer.code = code;
        offer.number = number;
        offer.price = price;
        offer.icon = icon;
        return offer;
    };
    // The table's counts add up to 3 + 2 + 1 + 1 + 1 + 2 = 10 and must stay equal to offerCount,
    // or loadFromPref rejects the stored roll.
    for (const auto& [type, count] : itemToBuyType_) {
        for (int k = 0; k < count; ++k) {
            ItemInBM offer;
            ItemOffer item{-1, 0, 0, 0, 0};
            switch (type) {
            case Common::ItemTypeUI::RES:
                // Read in field order: list 2, colour bounds 2 and 5, 100 units for 50 rubies.
                item = {2, 2, 5, 100, 50};
                break;
            case Common::ItemTypeUI::KEY:
                item = {3, 0, 5, 10, 100};
                break;
            case Common::ItemTypeUI::SCROLL:
                item = {1, 0, 5, 1, 50};
                break;
            case Common::ItemTypeUI::GOLD:
                offer = currency("GOLD", 10000, 50, goldIcon_);
                break;
            case Common::ItemTypeUI::SKIP:
                offer = currency("SKIP", 100, 50, skipIcon_);
                break;
            case Common::ItemTypeUI::ENERGY:
                offer = currency("ENERGY", 50, 40, energyIcon_);
                break;
            default:
                break;
            }
            if (item.kind >= 0) {
                const NItem* d = define
                                     ? define->getRandomItemWithRange(item.kind, item.minColor, item.maxColor)
                                     : nullptr;
                if (!d) {
                    Log::error("BlackMarketData: nothing to offer of kind " + std::to_string(item.kind));
                    // A failed draw leaves the list one short, so a later load counts fewer than
                    // ten offers and rolls again.
                    continue;
                }
                offer.code = d->code;
                offer.icon = d->icon;
                offer.number = item.number;
                offer.price = item.price;
            } else if (offer.code.empty()) {
                continue;
            }
            offer.type = type;
            itemsToBuy_.push_back(offer);
        }
    }
    // Shuffled in place: every position swaps with a uniformly drawn one.
    const int n = static_cast<int>(itemsToBuy_.size());
    for (int i = 0; i < n; ++i) {
        // Inside the loop n is at least 1, and the clamp keeps j a valid index even if the draw
        // returned n.
        const int j = std::clamp(Random::range(0, n), 0, n - 1);
        std::swap(itemsToBuy_[static_cast<size_t>(i)], itemsToBuy_[static_cast<size_t>(j)]);
    }
    save();
}

std::string BlackMarketData::iconOf(const ItemInBM& offer) const {
    const MainItemsDefine* define = ItemCatalogue::current();
    const NItem* d = nullptr;
    switch (offer.type) {
    case Common::ItemTypeUI::GOLD:
        return offer.code == "GOLD" ? goldIcon_ : "";
    case Common::ItemTypeUI::SKIP:
        return offer.code == "SKIP" ? skipIcon_ : "";
    case Common::ItemTypeUI::ENERGY:
        return offer.code == "ENERGY" ? energyIcon_ : "";
    case Common::ItemTypeUI::RES:
        d = define ? define->getResByCode(offer.code) : nullptr;
        break;
    case Common::ItemTypeUI::KEY:
        d = define ? define->getAttrByCode(offer.code) : nullptr;
        break;
    case Common::ItemTypeUI::SCROLL:
        d = define ? define->getScrollByCode(offer.code) : nullptr;
        break;
    default:
        break;
    }
    return d ? d->icon : "";
}

void BlackMarketData::loadFromPref() {
    // The currency pictures come from the authored record, whatever a save holds.
    loadAuthored();
    const std::string gold = goldIcon_, skip = skipIcon_, energy = energyIcon_;
    DataModel::loadFromPref();
    // Put back before the loop below, since iconOf and a new roll both hand out these pictures.
    goldIcon_ = gold;
    skipIcon_ = skip;
    energyIcon_ = energy;
    // One bad offer condemns the whole list. The number must be at least 1, while a price of 0
    // passes.
    bool sellable = itemsToBuy_.size() == static_cast<size_t>(offerCount);
    for (ItemInBM& offer : itemsToBuy_) {
        offer.icon = iconOf(offer);
        if (offer.icon.empty() || offer.number <= 0 || offer.price < 0) sellable = false;
    }
    // An unknown flag counts as sold: a stored 7 becomes 1, which isSold recognises.
    for (int& s : status_)
        if (s != 0 && s != 1) s = 1;
    if (!sellable) {
        Log::error("BlackMarketData: stored offers cannot be sold as they stand; rolled again");
        initItem();
    }
}

bool BlackMarketData::needsRoom(const ItemInBM& offer) {
    return offer.type == Common::ItemTypeUI::RES || offer.type == Common::ItemTypeUI::SCROLL;
}

// Changes the flag in memory only; unlike initItem, it does not save.
void BlackMarketData::markSold(int index) {
    if (index < 0 || index >= offerCount) {
        Log::error("BlackMarketData: no offer " + std::to_string(index));
        return;
    }
    status_[static_cast<size_t>(index)] = 1;
}
