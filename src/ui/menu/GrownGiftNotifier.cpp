/*
 * Scans the player's growth gift states for one equal to giftCanCollect, and setUI() turns the
 * answer into 0 or 1. canCollect() is static, so EventNotifier uses the same test without needing
 * this badge.
 */
#include "ui/menu/GrownGiftNotifier.h"

#include "model/holder/DataHolder.h"
#include "model/progression/PlayerData.h"

Current<GrownGiftNotifier> GrownGiftNotifier::current_;

GrownGiftNotifier* GrownGiftNotifier::current() {
    return current_.find();
}

bool GrownGiftNotifier::canCollect() {
    DataHolder* holder = DataHolder::current();
    if (holder == nullptr || !holder->playerData()) return false;
    for (int state : holder->playerData()->rewardGrownGift())
        if (state == PlayerData::giftCanCollect) return true;
    return false;
}

void GrownGiftNotifier::setUI() {
    int counter = 0;
    counter = canCollect() ? 1 : 0;
    showCount(counter);
}
