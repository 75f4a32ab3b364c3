#include "ui/menu/VipGiftNotifier.h"

#include "model/data/DataHolder.h"
#include "model/progression/PlayerData.h"

Current<VipGiftNotifier> VipGiftNotifier::instance_;

VipGiftNotifier* VipGiftNotifier::Instance() {
    return instance_.find();
}

void VipGiftNotifier::setUI() {
    counter = 0;
    DataHolder* holder = DataHolder::Instance();
    if (holder != nullptr && holder->playerData && holder->playerData->haveRewardIAPStack()) counter = 1;
    showRedNote();
}
