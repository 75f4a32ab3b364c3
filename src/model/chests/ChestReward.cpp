/*
 * Draws a chest's reward in two steps, first the kind and then an item within the chest's colour
 * range, and hands it to the inventory.
 */
#include "model/chests/ChestReward.h"

#include "model/chests/ChestsData.h"
#include "model/progression/Inventory.h"
#include "model/progression/ItemFactory.h"
#include "platform/core/Random.h"

ChestReward ChestReward::draw(const Chest& chest) {
    ChestReward reward;
    const int r = Random::range(1, 101);
    const int lo = static_cast<int>(chest.minColor), hi = static_cast<int>(chest.maxColor);
    // An r of 39 still gives a material; 40 gives a scroll.
    if (r <= materialChance)
        reward.item_ = ItemFactory::makeRandomResItem(lo, hi);
    else
        reward.item_ = ItemFactory::makeRandomScrollItem(lo, hi);
    return reward;
}

// The reference points into this reward and must not outlive it.
const ItemInven& ChestReward::item() const {
    return std::visit([](const auto& item) -> const ItemInven& { return item; }, item_);
}

void ChestReward::pickUp(Inventory& inventory) const {
    inventory.pickUpAItem(item());
}
