/*
 * Draws one VIP tier and collects its gifts. id_ indexes three separate lists: the tier's design
 * entry, its point threshold and the player's saved state. After a collect the tier redraws first,
 * then the purchase panel if one is wired, then the badges, whatever the outcome was.
 */
#include "ui/events/GiftStack.h"

#include "model/events/VipGiftDefine.h"
#include "model/gifts/GiftPayout.h"
#include "model/holder/DataHolder.h"
#include "model/progression/PlayerData.h"
#include "model/progression/PlayerDefine.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "ui/events/IAPStackGift.h"

void GiftStack::setUI() {
    DataHolder* holder = DataHolder::current();
    const Event::VipGiftDefine* define = holder != nullptr ? holder->vipGiftDefine() : nullptr;
    const PlayerData* player = holder != nullptr ? holder->playerData() : nullptr;
    // id_ has to fit both the design list and the player's array, which is read further down;
    // otherwise the widgets stay as they were.
    if (define == nullptr || player == nullptr || id_ >= static_cast<int>(define->stackGifts.size()) ||
        id_ >= PlayerData::vipTierCount)
        return;
    const Event::VipGiftDefine::StackGift& tier = define->stackGifts[id_];
    if (parts_.name != nullptr) parts_.name->setText(tier.name);
    const PlayerDefine* points = holder->playerDefine();
    // The thresholds are a list of their own with its own length, so a tier beyond its end loses
    // only this text and the rest is still drawn.
    if (parts_.threshold != nullptr && points != nullptr &&
        id_ < static_cast<int>(points->iapGiftPoint.size()))
        parts_.threshold->setText(IAPStackGift::money(points->iapGiftPoint[id_]) + "$");
    // Slots beyond the tier's items are hidden, and items beyond the slots are not drawn: 2 items
    // in 4 slots fill the first two and hide the others.
    for (size_t i = 0; i < parts_.gifts.size(); ++i) {
        if (i < tier.items.size())
            parts_.gifts[i].show(tier.items[i]);
        else
            parts_.gifts[i].hide();
    }
    // A state that is neither collectable nor collected leaves the button visible but grey.
    const int state = player->rewardIapStackGift()[id_];
    GiftSlotUI::setShown(parts_.rewardBtn != nullptr ? &parts_.rewardBtn->gameObject() : nullptr,
                         state != PlayerData::giftCollected);
    GiftSlotUI::setUsable(parts_.rewardBtn, state == PlayerData::giftCanCollect);
    GiftSlotUI::setShown(parts_.collected, state == PlayerData::giftCollected);
}

void GiftStack::collect() {
    GiftSlotUI::playClick();
    GiftSlotUI::showRefusal(GiftPayout::collectVip(id_));
    setUI();
    if (parts_.iapSG != nullptr) parts_.iapSG->redraw();
    GiftSlotUI::redrawBadges();
}
