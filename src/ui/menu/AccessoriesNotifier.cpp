/*
 * Reduces the held chest keys and the free key to a badge count of 0 or 1. keyReasons() is static,
 * so other badges can ask without an instance of this one.
 */
#include "ui/menu/AccessoriesNotifier.h"

#include <array>

#include "model/holder/DataHolder.h"
#include "model/progression/Inventory.h"

Current<AccessoriesNotifier> AccessoriesNotifier::current_;

AccessoriesNotifier* AccessoriesNotifier::current() {
    return current_.find();
}

int AccessoriesNotifier::keyReasons() {
    DataHolder* holder = DataHolder::current();
    if (holder == nullptr || !holder->inventory()) return 0;
    const Inventory& inventory = *holder->inventory();
    static const std::array<const char*, 4> keys{"SILVER-KEY", "GOLDEN-KEY", "DIAMOND-KEY", "LEGENDARY-KEY"};
    // The first key found ends the search: three silver and two golden keys still give 1.
    for (const char* key : keys)
        if (inventory.getAllAttrByCode(key) > 0) return 1;
    return inventory.hasFreeKey() ? 1 : 0;
}

void AccessoriesNotifier::setUI() {
    int counter = 0;
    counter = keyReasons();
    showCount(counter);
}
