#include "ui/menu/VidGiftNotifier.h"

#include "model/data/DataHolder.h"
#include "model/events/VideoGiftData.h"

Current<VidGiftNotifier> VidGiftNotifier::instance_;

VidGiftNotifier* VidGiftNotifier::Instance() {
    return instance_.get();
}

void VidGiftNotifier::setUI() {
    counter = 0;
    DataHolder* holder = DataHolder::Instance();
    if (holder != nullptr && holder->videoGiftData && holder->videoGiftData->haveAReward()) counter = 1;
    showRedNote();
}
