/*
 * Pays out one reward record. The amount is multiplied once, then the type decides the route:
 * currencies and energy are added to the player's data, while items are checked against the
 * catalogue, built by the item factory and picked up by the inventory. An entry that fails its
 * check is logged and pays nothing.
 */
#include "model/items/CommonItem.h"

#include <charconv>
#include <cstdint>
#include <limits>

#include "model/data/DataHolder.h"
#include "model/items/Inventory.h"
#include "model/items/ItemFactory.h"
#include "model/items/MainItemsDefine.h"
#include "platform/core/Log.h"
#include "model/progression/PlayerData.h"

namespace Common {

namespace {

// Multiplies in 64 bits and pins the result to the int range, so a huge reward cannot wrap to a
// negative one: 3 times 1,000,000,000 gives 2,147,483,647.
int clampedProduct(int multiple, int number) {
    const int64_t n = static_cast<int64_t>(multiple) * number;
    if (n > std::numeric_limits<int>::max()) return std::numeric_limits<int>::max();
    if (n < std::numeric_limits<int>::min()) return std::numeric_limits<int>::min();
    return static_cast<int>(n);
}

// A reward naming an item the catalogue lacks would put an unusable entry into the save.
bool known(bool found, const std::string& kind, const std::string& code) {
    if (!found) Log::error("reward: no " + kind + " definition for \"" + code + "\"; skipped");
    return found;
}

} // namespace

void Item::reward(int multiple) {
    DataHolder* holder = DataHolder::current();
    PlayerData& player = *holder->playerData;
    Inventory& inventory = *holder->inventory;
    const MainItemsDefine* define = ItemFactory::catalogue();
    const int n = clampedProduct(multiple, number);
    switch (type) {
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
        // A missing catalogue makes the condition false before any lookup, so it is logged and
        // skipped like an unknown code.
        if (known(define && define->getResByCode(code), "material", code))
            inventory.pickUpAItem(ItemFactory::makeAResItem(code, n));
        break;
    case ItemTypeUI::KEY:
        if (known(define && define->getAttrByCode(code), "consumable", code))
            inventory.pickUpAItem(ItemFactory::makeAAttrItem(code, n));
        break;
    case ItemTypeUI::SCROLL:
        // Scrolls and equipment are made without n, so neither number nor multiple reaches the
        // factory here.
        if (known(define && define->getScrollByCode(code), "scroll", code))
            inventory.pickUpAItem(ItemFactory::makeAScrollItem(code));
        break;
    case ItemTypeUI::MAINITEM:
        if (known(define && define->getMainByCode(code), "equipment", code))
            inventory.pickUpAItem(ItemFactory::makeAMainItem(code));
        break;
    case ItemTypeUI::SCROLL_RANDOM: {
        int r = -1;
        auto res = std::from_chars(code.data(), code.data() + code.size(), r);
        // The whole text must be a number: "3" passes, while "3x" and an empty code are refused.
        const bool whole = res.ec == std::errc() && res.ptr == code.data() + code.size();
        // Giving r as both bounds narrows the draw to a single rarity.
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

} // namespace Common
