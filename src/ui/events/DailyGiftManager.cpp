/*
 * Draws the login calendar and collects the gift of the selected day. Opening picks a day and
 * passes it to select, which stores it in curId_, fills the detail and redraws; collect later pays
 * for whatever day curId_ holds. Gifts come from the design table and day states from the player's
 * data, both looked up on each use, so a missing source shows as hidden gifts or locked days.
 */
#include "ui/events/DailyGiftManager.h"

#include "model/events/DailyGiftDefine.h"
#include "model/gifts/GiftPayout.h"
#include "model/holder/DataHolder.h"
#include "model/progression/PlayerData.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace Event {

namespace {
const std::vector<Common::Item>* calendar() {
    DataHolder* holder = DataHolder::current();
    return holder != nullptr && holder->dailyGiftDefine() != nullptr ? &holder->dailyGiftDefine()->items
                                                                     : nullptr;
}
const PlayerData* player() {
    DataHolder* holder = DataHolder::current();
    return holder != nullptr ? holder->playerData() : nullptr;
}
// Answers locked when there is no player or the day lies outside the player's array, so callers
// can pass a day index without checking it.
int stateOf(int day) {
    const PlayerData* p = player();
    return p != nullptr && day >= 0 && day < PlayerData::dailyGiftCount ? p->dailyGift()[day]
                                                                        : PlayerData::giftLocked;
}
} // namespace

void DailyGiftManager::onEnable() {
    // Drawn before the selection because select returns without drawing when the calendar is
    // missing or the day lies outside it.
    redraw();
    const PlayerData* p = player();
    curId_ = p != nullptr ? p->getFirstLockGift() : 0;
    select(curId_);
}

void DailyGiftManager::redraw() {
    const std::vector<Common::Item>* items = calendar();
    for (int i = 0; i < static_cast<int>(parts_.days.size()); ++i) {
        const Day& day = parts_.days[i];
        const bool authored = items != nullptr && i < static_cast<int>(items->size());
        if (authored)
            day.gift.show((*items)[i]);
        else
            day.gift.hide();
        const int state = stateOf(i);
        Color back{0.2f, 0.22f, 0.3f, 1};
        if (state == PlayerData::giftCanCollect) back = {0.95f, 0.72f, 0.25f, 1};
        if (state == PlayerData::giftCollected) back = {0.32f, 0.32f, 0.34f, 1};
        // Comes after the state colours so that it lightens whichever one applies, by mixing in
        // 20% white: the collectable colour's blue goes from 0.25 to 0.25 * 0.8 + 0.2 = 0.4.
        if (i == curId_) back = {back.r * 0.8f + 0.2f, back.g * 0.8f + 0.2f, back.b * 0.8f + 0.2f, 1};
        if (day.back != nullptr) day.back->setColor(back);
        if (day.gift.icon != nullptr)
            day.gift.icon->setColor(state == PlayerData::giftCollected ? Color{0.5f, 0.5f, 0.5f, 1}
                                                                       : Color::white());
        GiftSlotUI::setShown(day.collected, state == PlayerData::giftCollected);
    }
}

void DailyGiftManager::select(int id) {
    const std::vector<Common::Item>* items = calendar();
    if (items == nullptr || id < 0 || id >= static_cast<int>(items->size())) return;
    // Also heard when the screen opens on a valid day, since onEnable selects through here.
    GiftSlotUI::playClick();
    // Has to be set before the redraw below, which lightens the day equal to curId_.
    curId_ = id;
    if (parts_.dayTitle != nullptr) parts_.dayTitle->setText("Day " + std::to_string(id + 1));
    parts_.detail.show((*items)[id]);
    GiftSlotUI::setUsable(parts_.btnCollect, stateOf(id) == PlayerData::giftCanCollect);
    redraw();
}

void DailyGiftManager::collect() {
    const GiftOutcome outcome = GiftPayout::collectDaily(curId_);
    // showRefusal is true when the outcome has a notice; the second test stops the other unpaid
    // outcomes, so only a paid gift goes on.
    if (GiftSlotUI::showRefusal(outcome) || outcome != GiftOutcome::Paid) return;
    redraw();
    // redraw touches only the calendar's days, so the collect button has to be switched off here.
    GiftSlotUI::setUsable(parts_.btnCollect, false);
    GiftSlotUI::redrawBadges();
}

} // namespace Event
