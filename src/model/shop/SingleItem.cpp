#include "model/shop/SingleItem.h"

#include <cstdint>
#include <limits>

#include "platform/store/PlayerPrefs.h"

namespace Shop {

bool SingleItem::isFirstTime() const {
    return PlayerPrefs::getInt("bought" + code, 0) == 0;
}

std::vector<Common::Item> SingleItem::buildReward() const {
    if (!isFirstTime()) return {item};
    Common::Item first;
    first.code = item.code;
    first.type = item.type;
    // The integer part of (1 + bonus/100) x number, in exact integers and without wrapping.
    const int64_t grown = static_cast<int64_t>(item.number) * (100 + firstTimeBonus) / 100;
    first.number =
        grown > std::numeric_limits<int>::max() ? std::numeric_limits<int>::max() : static_cast<int>(grown);
    return {first};
}

} // namespace Shop
