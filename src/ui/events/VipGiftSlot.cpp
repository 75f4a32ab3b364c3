/*
 * Draws one VIP tier's page from the gift define, the player's saved state and the purchase
 * thresholds, and collects its gift. draw only reads; collect pays through GiftPayout and then
 * refreshes everything that shows the result.
 */
#include "ui/events/VipGiftSlot.h"

#include <string>

#include "model/events/VipGiftDefine.h"
#include "model/gifts/GiftPayout.h"
#include "model/holder/DataHolder.h"
#include "model/progression/PlayerData.h"
#include "model/progression/PlayerDefine.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "ui/events/IAPStackGift.h"

namespace Event {

void VipGiftSlot::draw() {
    DataHolder* holder = DataHolder::current();
    const VipGiftDefine* define = holder != nullptr ? holder->vipGiftDefine() : nullptr;
    const PlayerData* player = holder != nullptr ? holder->playerData() : nullptr;
    if (define == nullptr || player == nullptr || id_ >= static_cast<int>(define->stackGifts.size())) return;
    const VipGiftDefine::StackGift& tier = define->stackGifts[id_];
    if (parts_.name != nullptr) parts_.name->setText(tier.name);
    for (size_t i = 0; i < parts_.slots.size(); ++i) {
        if (i < tier.items.size())
            parts_.slots[i].show(tier.items[i]);
        else
            parts_.slots[i].hide();
    }
    // A page beyond the saved tiers counts as locked, which also keeps id_ from reading past the
    // end of the states.
    const int state =
        id_ < PlayerData::vipTierCount ? player->rewardIapStackGift()[id_] : PlayerData::giftLocked;
    GiftSlotUI::setUsable(parts_.rewardBtn, state == PlayerData::giftCanCollect);
    if (parts_.status != nullptr) {
        // The text is chosen in steps, later ones replacing earlier ones: the general line, then
        // the threshold if the table has one, then the ready or collected line. The threshold is
        // therefore seen only while the gift is neither ready nor collected.
        std::string text = "Reach this VIP tier to open its gift";
        const PlayerDefine* points = holder->playerDefine();
        if (points != nullptr && id_ < static_cast<int>(points->iapGiftPoint.size())) {
            const float at = points->iapGiftPoint[id_];
            const int whole = static_cast<int>(at);
            text = "Purchases of " +
                   (static_cast<float>(whole) == at ? std::to_string(whole) : std::to_string(at)) +
                   "$ in total open this gift";
        }
        if (state == PlayerData::giftCanCollect) text = "Your gift of today is ready";
        // Only the player's current tier is told to come back tomorrow.
        if (state == PlayerData::giftCollected)
            text = id_ == player->curVip() ? "Collected today: come back tomorrow" : "Collected";
        parts_.status->setText(text);
    }
}

// The payout comes first, so that the page, the purchase panel and the badges are all redrawn from
// the state it leaves.
void VipGiftSlot::collect() {
    GiftSlotUI::playClick();
    const GiftOutcome outcome = GiftPayout::collectVip(id_);
    GiftSlotUI::showRefusal(outcome);
    draw();
    if (parts_.iapSG != nullptr) parts_.iapSG->redraw();
    GiftSlotUI::redrawBadges();
}

} // namespace Event
