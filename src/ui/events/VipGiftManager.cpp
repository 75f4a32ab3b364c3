/*
 * Keeps one tier page active at a time and the purchase panel's mark on the same tier. next, prev,
 * setGiftDetail and opening all go through show, which alone changes current_. The page pointers
 * are used without a null test, so each wired entry must exist.
 */
#include "ui/events/VipGiftManager.h"

#include "model/holder/DataHolder.h"
#include "model/progression/PlayerData.h"
#include "platform/core/GameObject.h"
#include "ui/events/GiftSlotUI.h"
#include "ui/events/IAPStackGift.h"
#include "ui/events/VipGiftSlot.h"

namespace Event {

void VipGiftManager::onEnable() {
    DataHolder* holder = DataHolder::current();
    const PlayerData* player = holder != nullptr ? holder->playerData() : nullptr;
    for (VipGiftSlot* slot : parts_.vipGiftStacks)
        slot->draw();
    const int count = static_cast<int>(parts_.vipGiftStacks.size());
    // No player, no VIP tier or a tier without a page all open page 0.
    const int vip = player != nullptr ? player->curVip() : -1;
    show(vip >= 0 && vip < count ? vip : 0);
}

void VipGiftManager::show(int tier) {
    const int count = static_cast<int>(parts_.vipGiftStacks.size());
    if (count == 0) return;
    // The remainder of a negative number is negative in C++, so count is added before the second
    // one. With 5 pages, -1 gives 4 and 5 gives 0. The early return for an empty list avoids a
    // remainder by zero.
    current_ = ((tier % count) + count) % count;
    for (int i = 0; i < count; ++i)
        parts_.vipGiftStacks[i]->gameObject().setActive(i == current_);
    parts_.vipGiftStacks[current_]->draw();
    if (parts_.iapStackGift != nullptr) parts_.iapStackGift->selectAVip(current_);
}

void VipGiftManager::next() {
    GiftSlotUI::playClick();
    show(current_ + 1);
}

void VipGiftManager::prev() {
    GiftSlotUI::playClick();
    show(current_ - 1);
}

void VipGiftManager::setGiftDetail() {
    DataHolder* holder = DataHolder::current();
    const PlayerData* player = holder != nullptr ? holder->playerData() : nullptr;
    if (player == nullptr) return;
    const int open = player->getFirstCanRewardIAP();
    if (open != -1) {
        show(open);
        return;
    }
    const int locked = player->getFirstLockRewardIAP();
    // With no pages the fallback is -1, which show ignores because it returns on an empty list.
    show(locked != -1 ? locked : static_cast<int>(parts_.vipGiftStacks.size()) - 1);
}

} // namespace Event
