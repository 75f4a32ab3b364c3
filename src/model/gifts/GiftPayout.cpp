/*
 * Turns a press on a collect button into a paid gift or a reason why not. The four collect methods
 * share one path: find the records, check the index and the gift's state, measure the room, then
 * mark and pay inside a PrefsTransaction. All refusals return before that transaction opens, so
 * they leave the gift as it was. The marks live in PlayerData or, for videos, in VideoGiftData,
 * while the gifts themselves come from the design tables.
 */
#include "model/gifts/GiftPayout.h"

#include "model/data/DatePassHelper.h"
#include "model/events/DailyGiftDefine.h"
#include "model/events/GrownGiftDefine.h"
#include "model/events/VideoGiftData.h"
#include "model/events/VideoGiftDefine.h"
#include "model/events/VipGiftDefine.h"
#include "model/holder/DataHolder.h"
#include "model/progression/Inventory.h"
#include "model/progression/PlayerData.h"
#include "model/progression/Reward.h"
#include "platform/core/Log.h"
#include "platform/store/PrefsTransaction.h"

using Common::ItemTypeUI;

namespace {

// Cells a material gift of n units takes when it stacks on nothing.
int stacksFor(int n) {
    // A count of zero or less still asks for one cell.
    if (n <= Inventory::stackSize) return 1;
    // Rounds up: one unit more than a full stack needs two cells.
    return (n + Inventory::stackSize - 1) / Inventory::stackSize;
}

void payAll(const std::vector<Common::Item>& items) {
    for (const Common::Item& item : items)
        Reward::give(item, 1);
}

// Gives null unless the holder, player and inventory all exist; the callers answer that with
// NotCollectable.
DataHolder* ready() {
    DataHolder* holder = DataHolder::current();
    if (holder == nullptr || holder->playerData() == nullptr || holder->inventory() == nullptr)
        return nullptr;
    return holder;
}

} // namespace

// Adds up the needs of the whole list before comparing, so several items cannot each claim the
// same free cell. It counts as if nothing stacked on what the player already holds, so it may
// refuse a gift that would have fitted by stacking. When both kinds of cell are short, the
// material shortage is the one reported.
GiftOutcome GiftPayout::room(const std::vector<Common::Item>& items, const Inventory& inventory) {
    int material = 0;
    int equipment = 0;
    for (const Common::Item& item : items) {
        switch (item.type) {
        case ItemTypeUI::RES:
            material += stacksFor(item.number);
            break;
        case ItemTypeUI::SCROLL:
        case ItemTypeUI::SCROLL_RANDOM:
            // One cell per scroll entry, whatever its number.
            material += 1;
            break;
        case ItemTypeUI::MAINITEM:
            equipment += 1;
            break;
        default:
            break;
        }
    }
    if (material > 0 && inventory.getFreeSlotResource() < material) return GiftOutcome::NoMaterialRoom;
    if (equipment > 0 && inventory.getFreeSlotMain() < equipment) return GiftOutcome::NoItemRoom;
    return GiftOutcome::Paid;
}

GiftOutcome GiftPayout::collectDaily(int day) {
    DataHolder* holder = ready();
    if (holder == nullptr || holder->dailyGiftDefine() == nullptr) return GiftOutcome::NotCollectable;
    PlayerData& player = *holder->playerData();
    const auto& items = holder->dailyGiftDefine()->items;
    // The calendar's fixed length and the authored list are both tested, since a shorter list
    // would otherwise be read past its end; the state is looked up only once the index is known to
    // be good.
    if (day < 0 || day >= PlayerData::dailyGiftCount || day >= static_cast<int>(items.size()) ||
        player.dailyGift()[day] != PlayerData::giftCanCollect)
        return GiftOutcome::NotCollectable;
    const Common::Item item = items[day];
    const GiftOutcome fits = room({item}, *holder->inventory());
    if (fits != GiftOutcome::Paid) return fits;
    // Lives until the return, so the date, the mark and the payment belong to one transaction.
    PrefsTransaction collect;
    // Start-up passes this same key to its new-day check, whose action unlocks the next calendar
    // day, so the date has to be stored together with the collected mark.
    DatePassHelper::saveNowToPref(dailyGiftKey, DatePassHelper::DateFormat::ddMMyyyy);
    player.rewardDailyGift(day);
    Reward::give(item, 1);
    return GiftOutcome::Paid;
}

GiftOutcome GiftPayout::collectGrowth(int id) {
    DataHolder* holder = ready();
    if (holder == nullptr || holder->grownGiftDefine() == nullptr) return GiftOutcome::NotCollectable;
    PlayerData& player = *holder->playerData();
    const auto& gifts = holder->grownGiftDefine()->growGifts;
    // The index is tested against the table before the player's record is asked about it.
    if (id < 0 || id >= static_cast<int>(gifts.size()) || !player.canRewardGrownUp(id))
        return GiftOutcome::NotCollectable;
    const Common::Item item = gifts[id].item;
    const GiftOutcome fits = room({item}, *holder->inventory());
    if (fits != GiftOutcome::Paid) return fits;
    PrefsTransaction collect;
    player.rewardGrownUp(id);
    Reward::give(item, 1);
    return GiftOutcome::Paid;
}

GiftOutcome GiftPayout::collectVip(int tier) {
    DataHolder* holder = ready();
    if (holder == nullptr || holder->vipGiftDefine() == nullptr) return GiftOutcome::NotCollectable;
    PlayerData& player = *holder->playerData();
    const auto& tiers = holder->vipGiftDefine()->stackGifts;
    if (tier < 0 || tier >= PlayerData::vipTierCount || tier >= static_cast<int>(tiers.size()) ||
        player.rewardIapStackGift()[tier] != PlayerData::giftCanCollect)
        return GiftOutcome::NotCollectable;
    // The tier is measured as a whole: two scrolls and one piece of equipment need two material
    // cells and one equipment cell, or nothing is paid.
    const std::vector<Common::Item> items = tiers[tier].items;
    const GiftOutcome fits = room(items, *holder->inventory());
    if (fits != GiftOutcome::Paid) return fits;
    PrefsTransaction collect;
    player.setRewardIAPStackGift(tier, PlayerData::giftCollected);
    payAll(items);
    return GiftOutcome::Paid;
}

GiftOutcome GiftPayout::collectVideo(int id) {
    DataHolder* holder = ready();
    if (holder == nullptr || holder->videoGiftData() == nullptr || holder->videoGiftDefine() == nullptr)
        return GiftOutcome::NotCollectable;
    VideoGiftData& videos = *holder->videoGiftData();
    const auto& gifts = holder->videoGiftDefine()->gifts;
    // A reward that arrives twice finds its gift collected.
    if (id < 0 || id >= static_cast<int>(gifts.size()) || !videos.canReward(id))
        return GiftOutcome::NotCollectable;
    const Common::Item item = gifts[id];
    const GiftOutcome fits = room({item}, *holder->inventory());
    if (fits != GiftOutcome::Paid) return fits;
    Log::info("=============reward");
    PrefsTransaction collect;
    // Marks this gift and opens the next one; the save inside it falls within the transaction,
    // together with the payment.
    videos.reward(id);
    Reward::give(item, 1);
    return GiftOutcome::Paid;
}
