/*
 * Pays one reward entry by its type. Currencies go straight to the player record. For items the
 * code is first looked up in the catalogue, then ItemFactory builds the entry and the inventory
 * picks it up, so an unknown code leaves the inventory untouched.
 */
#include "model/progression/Reward.h"

#include <charconv>
#include <cstdint>
#include <limits>

#include "model/data/Records.h"
#include "model/items/CommonItem.h"
#include "model/items/MainItemsDefine.h"
#include "model/progression/Inventory.h"
#include "model/progression/ItemFactory.h"
#include "model/progression/PlayerData.h"
#include "platform/core/Log.h"

using Common::ItemTypeUI;

namespace {

// The product of two ints fits in 64 bits, so the range can be tested after multiplying: 2,000,000
// times 2,000 is 4,000,000,000 and comes back as 2147483647 instead of wrapping to a negative
// amount.
int clampedProduct(int multiple, int number) {
    const int64_t n = static_cast<int64_t>(multiple) * number;
    if (n > std::numeric_limits<int>::max()) return std::numeric_limits<int>::max();
    if (n < std::numeric_limits<int>::min()) return std::numeric_limits<int>::min();
    return static_cast<int>(n);
}

// A reward naming an item the catalogue lacks would put an unusable entry into the save.
bool known(bool found, const std::string& kind, const std::string& code) {
    // Hands the flag back so that the check and its log line fit into the condition of the caller.
    if (!found) Log::error("reward: no " + kind + " definition for \"" + code + "\"; skipped");
    return found;
}

} // namespace

// Records with a player and an inventory must be in place before this is called, because both are
// dereferenced at once, even for a reward that needs only one of them.
void Reward::give(const Common::Item& item, int multiple) {
    const std::string& code = item.code;
    const Records::Parts* records = Records::current();
    PlayerData& player = *records->playerData;
    Inventory& inventory = *records->inventory;
    // The catalogue may be null. The item cases test it together with the lookup, so its absence
    // counts as an unknown code, while currencies are paid without it.
    const MainItemsDefine* define = ItemFactory::catalogue();
    const int n = clampedProduct(multiple, item.number);
    switch (item.type) {
    case ItemTypeUI::GOLD:
        player.addGold(n);
        break;
    case ItemTypeUI::RUBY:
        player.addRuby(n);
        break;
    case ItemTypeUI::SKIP:
        player.addSkip(n);
        break;
    case ItemTypeUI::ENERGY:
        player.addEnergy(n);
        break;
    case ItemTypeUI::RES:
        if (known(define && define->getResByCode(code), "material", code))
            inventory.pickUpAItem(ItemFactory::makeAResItem(code, n));
        break;
    case ItemTypeUI::KEY:
        if (known(define && define->getAttrByCode(code), "consumable", code))
            inventory.pickUpAItem(ItemFactory::makeAAttrItem(code, n));
        break;
    case ItemTypeUI::SCROLL:
        if (known(define && define->getScrollByCode(code), "scroll", code))
            inventory.pickUpAItem(ItemFactory::makeAScrollItem(code));
        break;
    case ItemTypeUI::MAINITEM:
        if (known(define && define->getMainByCode(code), "equipment", code))
            inventory.pickUpAItem(ItemFactory::makeAMainItem(code));
        break;
    // Here the code is not an item code but a rarity written as a number, and the scroll is drawn
    // from the catalogue.
    case ItemTypeUI::SCROLL_RANDOM: {
        int r = -1;
        auto res = std::from_chars(code.data(), code.data() + code.size(), r);
        // The whole text must be the number: "2" passes, while "2x" stops early and an empty code
        // fails to parse, and both are refused.
        const bool whole = res.ec == std::errc() && res.ptr == code.data() + code.size();
        // The same rarity is passed as both ends of the range, so the draw stays within that one
        // rarity.
        const NItem* scroll = whole && define ? define->getRandomItemWithRange(1, r, r) : nullptr;
        if (!scroll) {
            Log::error("reward: no scroll of rarity \"" + code + "\"; skipped");
            break;
        }
        inventory.pickUpAItem(ItemFactory::makeAScrollItem(scroll->code));
        break;
    }
    }
}
