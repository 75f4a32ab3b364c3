/*
 * Draws one growth gift and collects it, with id_ choosing both the design entry and the player's
 * saved state. setUI hides the whole row when the data or the entry is missing. collect redraws
 * the row and the badges whatever the outcome, so the row follows the player's state after a
 * refusal too.
 */
#include "ui/events/GiftGrown.h"

#include "model/events/GrownGiftDefine.h"
#include "model/gifts/GiftPayout.h"
#include "model/holder/DataHolder.h"
#include "model/progression/PlayerData.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"

namespace Event {

void GiftGrown::setUI() {
    DataHolder* holder = DataHolder::current();
    const GrownGiftDefine* define = holder != nullptr ? holder->grownGiftDefine() : nullptr;
    const PlayerData* player = holder != nullptr ? holder->playerData() : nullptr;
    if (define == nullptr || player == nullptr || id_ >= static_cast<int>(define->growGifts.size())) {
        gameObject().setActive(false);
        return;
    }
    const GrownGiftDefine::GrownGift& gift = define->growGifts[id_];
    // Levels are stored from 0: a stored 9 reads "Level 10".
    if (parts_.txtLevel != nullptr) parts_.txtLevel->setText("Level " + std::to_string(gift.level + 1));
    parts_.gift.show(gift.item);
    const bool collected = player->rewardGrownGift()[id_] == PlayerData::giftCollected;
    // Three looks result: a grey button while the gift cannot be collected, a usable one when it
    // can, and the mark in place of the button once it is collected.
    GiftSlotUI::setShown(parts_.rewardBtn != nullptr ? &parts_.rewardBtn->gameObject() : nullptr, !collected);
    GiftSlotUI::setUsable(parts_.rewardBtn, player->canRewardGrownUp(id_));
    GiftSlotUI::setShown(parts_.collected, collected);
}

void GiftGrown::collect() {
    GiftSlotUI::playClick();
    const GiftOutcome outcome = GiftPayout::collectGrowth(id_);
    GiftSlotUI::showRefusal(outcome);
    setUI();
    GiftSlotUI::redrawBadges();
}

} // namespace Event
