/*
 * Joins three gift sources into a single badge reason, borrowing the growth gift test from
 * GrownGiftNotifier so both badges agree. The count is 1 however many gifts wait, and 0 without a
 * player record.
 */
#include "ui/menu/EventNotifier.h"

#include "model/holder/DataHolder.h"
#include "model/progression/PlayerData.h"
#include "ui/menu/GrownGiftNotifier.h"

Current<EventNotifier> EventNotifier::current_;

EventNotifier* EventNotifier::current() {
    return current_.find();
}

void EventNotifier::setUI() {
    int counter = 0;
    DataHolder* holder = DataHolder::current();
    if (holder != nullptr && holder->playerData()) {
        const PlayerData& player = *holder->playerData();
        if (GrownGiftNotifier::canCollect() || player.haveRewardIAPStack() ||
            player.getCanRewardDaily() != -1)
            counter = 1;
    }
    showCount(counter);
}
