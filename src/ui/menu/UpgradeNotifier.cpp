#include "ui/menu/UpgradeNotifier.h"

#include "model/data/DataHolder.h"
#include "model/items/MainItemInven.h"
#include "model/progression/PlayerData.h"

Current<UpgradeNotifier> UpgradeNotifier::instance_;

UpgradeNotifier* UpgradeNotifier::Instance() {
    return instance_.get();
}

void UpgradeNotifier::setUI() {
    counter = 0;
    DataHolder* holder = DataHolder::Instance();
    if (holder != nullptr && holder->playerData) {
        for (MainItemType type : types) {
            const MainItemInven* item = holder->playerData->getItemByType(type);
            if (item != nullptr && (item->canUpgradeWithGold() || item->canUpgradeWithRuby())) counter += 1;
        }
    }
    showRedNote();
}
