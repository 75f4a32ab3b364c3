/*
 * Shows the day's video gifts and runs the path from a button press to the payout. watch checks
 * the gift and the room for it, sets up the ad managers and asks for a rewarded video with two
 * callbacks. Success pays through GiftPayout, then refreshes the row and the badges; failure only
 * shows a message. The payout does not depend on the screen still being there when the video ends.
 */
#include "ui/events/VideoGift.h"

#include "model/ads/AdsController.h"
#include "model/ads/AdsManager.h"
#include "model/ads/MyAdsManager.h"
#include "model/events/VideoGiftData.h"
#include "model/events/VideoGiftDefine.h"
#include "model/gifts/GiftPayout.h"
#include "model/holder/DataHolder.h"
#include "model/progression/Inventory.h"
#include "platform/core/GameObject.h"
#include "platform/core/Handle.h"
#include "platform/core/Log.h"
#include "platform/ui/Button.h"

namespace {
const VideoGiftData* record() {
    DataHolder* holder = DataHolder::current();
    return holder != nullptr ? holder->videoGiftData() : nullptr;
}
const std::vector<Common::Item>* table() {
    DataHolder* holder = DataHolder::current();
    return holder != nullptr && holder->videoGiftDefine() != nullptr ? &holder->videoGiftDefine()->gifts
                                                                     : nullptr;
}
} // namespace

void VideoGift::onEnable() {
    redraw();
}

void VideoGift::redraw() {
    const VideoGiftData* videos = record();
    const std::vector<Common::Item>* gifts = table();
    // The row is as long as the wired gift slots. The table, the buttons and the marks may each be
    // shorter, so each is tested against i on its own.
    for (int i = 0; i < static_cast<int>(parts_.gifts.size()); ++i) {
        if (gifts != nullptr && i < static_cast<int>(gifts->size()))
            parts_.gifts[i].show((*gifts)[i]);
        else
            parts_.gifts[i].hide();
        // The giftCount test comes before status() is read, keeping i inside the saved states. A
        // missing record counts as not collected, but its button is not usable either.
        const bool collected = videos != nullptr && i < VideoGiftData::giftCount && videos->status()[i] == 1;
        Button* button = i < static_cast<int>(parts_.rewardBtns.size()) ? parts_.rewardBtns[i] : nullptr;
        GiftSlotUI::setShown(button != nullptr ? &button->gameObject() : nullptr, !collected);
        GiftSlotUI::setUsable(button, videos != nullptr && videos->canReward(i));
        if (i < static_cast<int>(parts_.rewarded.size())) GiftSlotUI::setShown(parts_.rewarded[i], collected);
    }
}

void VideoGift::watch(int id) {
    const VideoGiftData* videos = record();
    const std::vector<Common::Item>* gifts = table();
    if (videos == nullptr || gifts == nullptr || !videos->canReward(id) ||
        id >= static_cast<int>(gifts->size()))
        return;
    // Room is checked before the video too: a watched video must not end in a refusal.
    DataHolder* holder = DataHolder::current();
    // videos came from the same holder, so holder is not null here. A shown refusal ends the call
    // before any ad state is changed.
    if (GiftSlotUI::showRefusal(GiftPayout::room({(*gifts)[id]}, *holder->inventory()))) return;
    if (MyAdsManager* manager = MyAdsManager::current()) manager->setTypeAds(TypeAds::Adnum1);
    AdsManager::setAdNumbers(1);
    GiftSlotUI::playClick();
    curId_ = id;
    // Uses the controller already there, or builds one on first need.
    AdsController& ads =
        AdsController::current() != nullptr ? *AdsController::current() : AdsController::build();
    // The video ends frames later, maybe after this screen is gone.
    Handle<VideoGift> self(this);
    // id is captured by value, as curId_ may have moved on to another gift by the time the video
    // ends.
    ads.showRewardVideo(
        [self, id] {
            // With the screen gone the gift is still paid, only without the refusal message and
            // the redraw.
            if (VideoGift* v = self.get())
                v->watchVideoSuccess(id);
            else
                GiftPayout::collectVideo(id);
        },
        [self] {
            if (VideoGift* v = self.get()) v->watchVideoFail();
        });
}

// collectVideo decides whether the gift is paid, so a repeated callback comes back as
// NotCollectable and is logged. The redraw follows the payout so that it shows the new state.
void VideoGift::watchVideoSuccess(int id) {
    const GiftOutcome outcome = GiftPayout::collectVideo(id);
    if (outcome == GiftOutcome::NotCollectable)
        Log::info("video gift " + std::to_string(id) + " already paid");
    GiftSlotUI::showRefusal(outcome);
    redraw();
    GiftSlotUI::redrawBadges();
}

void VideoGift::watchVideoFail() {
    GiftSlotUI::showVideoNotReady();
}
