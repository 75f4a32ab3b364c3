#pragma once

namespace Common {
class Item;
}

// Paying out a reward entry: currencies to the player record, items into the inventory.
class Reward {
  public:
    // Pays `item` `multiple` times over; an item the catalogue lacks is logged and skipped.
    static void give(const Common::Item& item, int multiple);
};
