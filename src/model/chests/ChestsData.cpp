/*
 * Fills the chest table from its authored content and then holds it against the item catalogue, so
 * a table that breaks a rule stops with a ContentError at load and not when a chest is opened.
 */
#include "model/chests/ChestsData.h"

#include <string>

#include "model/items/MainItemsDefine.h"
#include "platform/store/ContentLoader.h"

namespace {
template <class T> bool anyInRange(const std::vector<T>& list, ItemColor lo, ItemColor hi) {
    for (const T& e : list)
        if (e.color >= lo && e.color <= hi) return true;
    return false;
}
} // namespace

void ChestsData::load(const MainItemsDefine& catalogue) {
    static const char* const name = "data/ChestsData";
    loadContent(*this, name);
    check(catalogue, Resources::pathOf(name).string());
}

void ChestsData::check(const MainItemsDefine& catalogue, const std::string& path) const {
    // The count is checked first because chest() looks a kind up by position, so all four
    // positions must exist.
    if (chests.size() != chestTypeCount)
        throw ContentError(path + ": chests must list " + std::to_string(chestTypeCount) + " kinds, not " +
                           std::to_string(chests.size()));
    for (size_t i = 0; i < chests.size(); ++i) {
        const Chest& c = chests[i];
        const std::string at = path + ": chests[" + std::to_string(i) + "]";
        // Position and kind value must agree, since chest() never reads type: DIAMOND is 2 and has
        // to be chests[2].
        if (static_cast<size_t>(c.type) != i) throw ContentError(at + ": type must be " + std::to_string(i));
        if (c.minColor > c.maxColor) throw ContentError(at + ": minColor is above maxColor");
        // Both ends count, so minColor equal to maxColor is a valid range of one rarity.
        if (!anyInRange(catalogue.resourceItem, c.minColor, c.maxColor))
            throw ContentError(at + ": no material lies in its rarity range");
        if (!anyInRange(catalogue.scrollItems, c.minColor, c.maxColor))
            throw ContentError(at + ": no scroll lies in its rarity range");
    }
}
