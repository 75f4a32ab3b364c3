/*
 * Passes showCount 1 when the video gift data reports a reward, and 0 when it reports none or is
 * not loaded.
 */
#include "ui/menu/VidGiftNotifier.h"

#include "model/events/VideoGiftData.h"
#include "model/holder/DataHolder.h"

Current<VidGiftNotifier> VidGiftNotifier::current_;

VidGiftNotifier* VidGiftNotifier::current() {
    return current_.get();
}

void VidGiftNotifier::setUI() {
    int counter = 0;
    DataHolder* holder = DataHolder::current();
    if (holder != nullptr && holder->videoGiftData() && holder->videoGiftData()->haveAReward()) counter = 1;
    showCount(counter);
}
