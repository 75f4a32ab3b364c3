/*
 * Lights the daily gift badge with a count of 0 or 1. Without player data it stays dark, as it
 * does when getCanRewarDaily gives -1.
 */
#include "ui/DailyGiftNotifier.h"

#include "data/DataHolder.h"
#include "progression/PlayerData.h"

SceneInstance<DailyGiftNotifier> DailyGiftNotifier::instance_;

DailyGiftNotifier* DailyGiftNotifier::Instance() {
    return instance_.find();
}

void DailyGiftNotifier::setUI() {
    counter = 0;
    DataHolder* holder = DataHolder::Instance();
    if (holder != nullptr && holder->playerData && holder->playerData->getCanRewarDaily() != -1) counter = 1;
    showRedNote();
}
