/*
 * Lights the daily gift badge while getCanRewardDaily() is anything but -1; without a holder or
 * player record the count is 0 and the badge stays dark.
 */
#include "ui/menu/DailyGiftNotifier.h"

#include "model/holder/DataHolder.h"
#include "model/progression/PlayerData.h"

Current<DailyGiftNotifier> DailyGiftNotifier::current_;

DailyGiftNotifier* DailyGiftNotifier::current() {
    return current_.find();
}

void DailyGiftNotifier::setUI() {
    int counter = 0;
    DataHolder* holder = DataHolder::current();
    if (holder != nullptr && holder->playerData() && holder->playerData()->getCanRewardDaily() != -1)
        counter = 1;
    showCount(counter);
}
