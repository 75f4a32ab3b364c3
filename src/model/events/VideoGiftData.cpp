/*
 * Moves the row of video gifts forward one step at a time, announcing and saving each change.
 */
#include "model/events/VideoGiftData.h"

#include <algorithm>

#include "model/data/Announcements.h"
#include "platform/core/Log.h"

namespace {
void refreshVideoBadge() {
    Announcements::get().videoGiftsChanged.emit();
}
} // namespace

void VideoGiftData::initFirstTime() {
    status_ = {0, -1, -1, -1, -1, -1, -1};
}

bool VideoGiftData::canReward(int id) const {
    // The range test must come first, as it protects the array access.
    return isValid(id) && status_[id] == 0;
}

bool VideoGiftData::haveAReward() const {
    return std::find(status_.begin(), status_.end(), 0) != status_.end();
}

void VideoGiftData::reward(int id) {
    if (!isValid(id)) {
        Log::error("VideoGiftData.reward: no video gift " + std::to_string(id));
        return;
    }
    // Does not ask canReward itself; the caller does. From the reset state, reward(0) leaves 1, 0,
    // -1 and so on.
    status_[id] = 1;
    if (id + 1 < giftCount) status_[id + 1] = 0;
    refreshVideoBadge();
    save();
}

void VideoGiftData::unlockNext(int id) {
    if (!isValid(id)) {
        Log::error("VideoGiftData.unlockNext: no video gift " + std::to_string(id));
        return;
    }
    if (id + 1 < giftCount) status_[id + 1] = 0;
    refreshVideoBadge();
    save();
}
