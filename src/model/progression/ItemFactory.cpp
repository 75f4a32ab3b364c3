/*
 * Builds the item instances the player comes to own and the requests used to sell from a stack.
 * The index and random makers first turn their argument into a code through the catalogue, then
 * pass it to the maker that takes a code, which draws a fresh key from the stored counter of that
 * kind. Sell requests skip the counters and carry the key of a stack that already exists.
 */
#include "model/progression/ItemFactory.h"

#include <algorithm>
#include <vector>

#include "model/data/SafeMath.h"
#include "model/items/ItemCatalogue.h"
#include "model/items/MainItemsDefine.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/store/PlayerPrefs.h"

void ItemFactory::init(const MainItemsDefine* mainItemsDefine) {
    ItemCatalogue::use(mainItemsDefine);
}

const MainItemsDefine* ItemFactory::catalogue() {
    return ItemCatalogue::current();
}

// A counter that was never stored starts at 0, so the first key ends in "|1". The new number is
// written before the key is handed out, so an item that is later discarded leaves a gap and its
// number is not used again.
std::string ItemFactory::newKey(const std::string& code, const char* counter) {
    PlayerPrefs::setInt(counter, addClamped(PlayerPrefs::getInt(counter, 0), 1));
    return code + "|" + std::to_string(PlayerPrefs::getInt(counter, 0));
}

MainItemInven ItemFactory::makeAMainItem(const std::string& code) {
    MainItemInven item;
    item.code = code;
    item.key = newKey(code, MAINITEM_ID);
    return item;
}

ResourceItemInven ItemFactory::makeAResItem(const std::string& code, int number) {
    ResourceItemInven item;
    item.code = code;
    item.key = newKey(code, RESITEM_ID);
    item.number = number;
    return item;
}

ResourceItemInven ItemFactory::makeAResItem(int index, int number) {
    const MainItemsDefine* define = catalogue();
    // Indexes start at 0, so a list of 30 materials accepts 0 to 29.
    if (!define || index < 0 || index >= static_cast<int>(define->resourceItem.size())) {
        Log::error("ItemFactory: no material at index " + std::to_string(index));
        return ResourceItemInven{};
    }
    return makeAResItem(define->resourceItem[static_cast<size_t>(index)].code, number);
}

AttritionItemInven ItemFactory::makeAAttrItem(const std::string& code, int number) {
    AttritionItemInven item;
    item.code = code;
    item.key = newKey(code, ATTRITEM_ID);
    item.number = number;
    return item;
}

ScrollItemInven ItemFactory::makeAScrollItem(const std::string& code) {
    ScrollItemInven item;
    item.code = code;
    item.key = newKey(code, SCROLLITEM_ID);
    return item;
}

ScrollItemInven ItemFactory::makeAScrollItem(int index) {
    const MainItemsDefine* define = catalogue();
    if (!define || index < 0 || index >= static_cast<int>(define->scrollItems.size())) {
        Log::error("ItemFactory: no scroll at index " + std::to_string(index));
        return ScrollItemInven{};
    }
    return makeAScrollItem(define->scrollItems[static_cast<size_t>(index)].code);
}

// Here number is the amount to sell, not what the stack holds. The key must be the held stack's
// own, because the sale looks the stack up by it.
ResourceItemInven ItemFactory::makeASellRes(const std::string& key, const std::string& code, int number) {
    ResourceItemInven item;
    item.key = key;
    item.code = code;
    item.number = number;
    return item;
}

AttritionItemInven ItemFactory::makeASellAtt(const std::string& key, const std::string& code, int number) {
    AttritionItemInven item;
    item.key = key;
    item.code = code;
    item.number = number;
    return item;
}

// Both bounds are inclusive, so equal bounds pick a single rarity and a minimum above the maximum
// matches nothing. Matching codes are gathered as pointers into the catalogue's list, which stays
// unchanged meanwhile, and one is drawn by position. With no match the returned code is empty,
// which both callers log.
template <class T>
static std::string randomCodeInRange(const std::vector<T>& list, int minColor, int maxColor) {
    std::vector<const std::string*> codes;
    for (const T& e : list) {
        const int r = static_cast<int>(e.color);
        if (minColor <= r && r <= maxColor) codes.push_back(&e.code);
    }
    if (codes.empty()) return "";
    const int count = static_cast<int>(codes.size());
    // The clamp keeps the index inside the list whatever the draw returns: three candidates allow
    // only 0 to 2.
    return *codes[static_cast<size_t>(std::clamp(Random::range(0, count), 0, count - 1))];
}

// The rarity draw only settles the code; the key is drawn afterwards, so a failed draw uses up no
// key number.
ResourceItemInven ItemFactory::makeRandomResItem(int minColor, int maxColor) {
    const MainItemsDefine* define = catalogue();
    const std::string code = define ? randomCodeInRange(define->resourceItem, minColor, maxColor) : "";
    if (code.empty()) {
        Log::error("ItemFactory: no material of rarity " + std::to_string(minColor) + ".." +
                   std::to_string(maxColor));
        return ResourceItemInven{};
    }
    return makeAResItem(code, 50);
}

ScrollItemInven ItemFactory::makeRandomScrollItem(int minColor, int maxColor) {
    const MainItemsDefine* define = catalogue();
    const std::string code = define ? randomCodeInRange(define->scrollItems, minColor, maxColor) : "";
    if (code.empty()) {
        Log::error("ItemFactory: no scroll of rarity " + std::to_string(minColor) + ".." +
                   std::to_string(maxColor));
        return ScrollItemInven{};
    }
    return makeAScrollItem(code);
}
