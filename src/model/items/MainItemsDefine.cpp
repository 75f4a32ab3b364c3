/*
 * Fills the four item lists from the content table and answers lookups on them by code or by
 * rarity range. The lookups share two templates, one per kind of search, because the lists hold
 * different types. Results are pointers into the lists, so they stay valid only while those lists
 * are not reloaded or changed.
 */
#include "model/items/MainItemsDefine.h"

#include <algorithm>

#include "platform/core/Random.h"
#include "platform/store/ContentLoader.h"

void MainItemsDefine::load() {
    loadContent(*this, "data/MainItemsDefine");
}

// Linear scan in list order: with duplicate codes the first entry wins, and an unknown code gives
// null.
template <class T> static const T* findByCode(const std::vector<T>& list, const std::string& code) {
    for (const T& e : list)
        if (e.code == code) return &e;
    return nullptr;
}

const MainItem* MainItemsDefine::getMainByCode(const std::string& code) const {
    return findByCode(mainItem, code);
}
const ResourceItem* MainItemsDefine::getResByCode(const std::string& code) const {
    return findByCode(resourceItem, code);
}
const AttritionItem* MainItemsDefine::getAttrByCode(const std::string& code) const {
    return findByCode(attritionItems, code);
}
const ScrollItem* MainItemsDefine::getScrollByCode(const std::string& code) const {
    return findByCode(scrollItems, code);
}

int MainItemsDefine::getIDScrollByCode(const std::string& code) const {
    for (size_t i = 0; i < scrollItems.size(); ++i)
        if (scrollItems[i].code == code) return static_cast<int>(i);
    return -1;
}

// Gathers the matching entries first, so each one is a single candidate and the draw needs no
// retries. Both bounds are inclusive: 2 to 3 takes BLUE and PINK.
template <class T> static const NItem* pickInRange(const std::vector<T>& list, int minColor, int maxColor) {
    std::vector<const NItem*> inRange;
    for (const T& e : list) {
        const int r = static_cast<int>(e.color);
        if (minColor <= r && r <= maxColor) inRange.push_back(&e);
    }
    // Must come before the clamp, whose upper bound would be -1 for an empty list.
    if (inRange.empty()) return nullptr;
    const int count = static_cast<int>(inRange.size());
    // Kept inside the list whatever the generator hands back.
    const int i = std::clamp(Random::range(0, count), 0, count - 1);
    return inRange[static_cast<size_t>(i)];
}

const NItem* MainItemsDefine::getRandomItemWithRange(int type, int minColor, int maxColor) const {
    switch (type) {
    case 0:
        return pickInRange(mainItem, minColor, maxColor);
    case 1:
        return pickInRange(scrollItems, minColor, maxColor);
    case 2:
        return pickInRange(resourceItem, minColor, maxColor);
    case 3:
        return pickInRange(attritionItems, minColor, maxColor);
    default:
        return nullptr;
    }
}
