#include "ui/menu/GrownGiftNotifier.h"

#include "model/data/DataHolder.h"
#include "model/progression/PlayerData.h"

Current<GrownGiftNotifier> GrownGiftNotifier::instance_;

GrownGiftNotifier* GrownGiftNotifier::Instance() {
    return instance_.find();
}

bool GrownGiftNotifier::canCollect() {
    DataHolder* holder = DataHolder::Instance();
    if (holder == nullptr || !holder->playerData) return false;
    for (int state : holder->playerData->rewardGrownGift)
        if (state == PlayerData::giftCanCollect) return true;
    return false;
}

void GrownGiftNotifier::setUI() {
    counter = 0;
    counter = canCollect() ? 1 : 0;
    showRedNote();
}
