/*
 * Loads the price table and finds its rows by rarity.
 */
#include "model/items/NItemDefine.h"

#include "platform/store/ContentLoader.h"

void NItemDefine::load() {
    loadContent(*this, "data/NItemDefine");
}

// The returned pointer refers into costToUpgrade, so a reload can invalidate it.
const NItemDefine::CostToUpgrade* NItemDefine::getRow(int color) const {
    if (color < 0 || color >= static_cast<int>(costToUpgrade.size())) return nullptr;
    return &costToUpgrade[static_cast<size_t>(color)];
}
