/*
 * Passes showCount 1 when the player data reports a reward on its IAP stack, and 0 otherwise or
 * without data.
 */
#include "ui/menu/VipGiftNotifier.h"

#include "model/holder/DataHolder.h"
#include "model/progression/PlayerData.h"

Current<VipGiftNotifier> VipGiftNotifier::current_;

VipGiftNotifier* VipGiftNotifier::current() {
    return current_.find();
}

void VipGiftNotifier::setUI() {
    int counter = 0;
    DataHolder* holder = DataHolder::current();
    if (holder != nullptr && holder->playerData() && holder->playerData()->haveRewardIAPStack()) counter = 1;
    showCount(counter);
}
