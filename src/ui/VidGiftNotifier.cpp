/*
 * Lights the video gift badge with a count of 0 or 1, however many rewards wait; without video
 * gift data it stays dark.
 */
#include "ui/VidGiftNotifier.h"

#include "data/DataHolder.h"
#include "events/VideoGiftData.h"

SceneInstance<VidGiftNotifier> VidGiftNotifier::instance_;

VidGiftNotifier* VidGiftNotifier::Instance() {
    return instance_.get();
}

void VidGiftNotifier::setUI() {
    counter = 0;
    DataHolder* holder = DataHolder::Instance();
    if (holder != nullptr && holder->videoGiftData && holder->videoGiftData->haveAReward()) counter = 1;
    showRedNote();
}
