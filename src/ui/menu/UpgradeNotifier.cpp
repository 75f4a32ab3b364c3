/*
 * Counts the worn pieces that can be upgraded now and passes the number to showCount, which gets 0
 * while no player data is loaded.
 */
#include "ui/menu/UpgradeNotifier.h"

#include "model/holder/DataHolder.h"
#include "model/progression/MainItemInven.h"
#include "model/progression/PlayerData.h"

Current<UpgradeNotifier> UpgradeNotifier::current_;

UpgradeNotifier* UpgradeNotifier::current() {
    return current_.get();
}

void UpgradeNotifier::setUI() {
    int counter = 0;
    DataHolder* holder = DataHolder::current();
    if (holder != nullptr && holder->playerData()) {
        for (MainItemType type : types) {
            const MainItemInven* item = holder->playerData()->getItemByType(type);
            // A piece payable with both gold and ruby counts once, so the four slots give 0 to 4.
            if (item != nullptr && (item->canUpgradeWithGold() || item->canUpgradeWithRuby())) counter += 1;
        }
    }
    showCount(counter);
}
