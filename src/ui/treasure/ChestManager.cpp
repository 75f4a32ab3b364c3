/*
 * Runs the chest screen: which buttons each chest kind offers, and what happens when one is
 * opened. The opening methods share one path: check the rarity ranges, the means to open and the
 * inventory room, then draw, show and pick up the rewards inside a PrefsTransaction, and finish in
 * afterOpen(). That last step restarts countdowns, redraws the buttons through setUI() and
 * refreshes the badges. ChestType doubles as the index into the per-kind tables and widget arrays.
 */
#include "ui/treasure/ChestManager.h"

#include "model/chests/ChestReward.h"
#include "model/data/DatePassHelper.h"
#include "model/data/TextContent.h"
#include "model/data/TutorialManager.h"
#include "model/holder/DataHolder.h"
#include "model/items/OutOfSlotItem.h"
#include "model/progression/Inventory.h"
#include "model/progression/PlayerData.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/store/PrefsTransaction.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "ui/inventory/AccessoriesManager.h"
#include "ui/inventory/InventoryManager.h"
#include "ui/inventory/OutOfSlotItemPopup.h"
#include "ui/menu/AccessoriesNotifier.h"
#include "ui/menu/SoundManager.h"
#include "ui/menu/TreasureNotifier.h"
#include "ui/popups/NotificationPopup.h"
#include "ui/treasure/ChestCountDown.h"

Current<ChestManager> ChestManager::current_;

namespace {
void play(const char* sound) {
    if (SoundManager* s = SoundManager::current()) s->playAudio(sound);
}

void setShown(Button* button, bool shown) {
    if (button) button->gameObject().setActive(shown);
}

void setText(Text* text, const std::string& value) {
    if (text) text->setText(value);
}

Inventory* inventory() {
    DataHolder* holder = DataHolder::current();
    return holder ? holder->inventory() : nullptr;
}

PlayerData* player() {
    DataHolder* holder = DataHolder::current();
    return holder ? holder->playerData() : nullptr;
}

size_t idx(ChestType type) {
    return static_cast<size_t>(type);
}

int keysHeld(const Inventory& inv, ChestType type) {
    return inv.getAllAttrByCode(ChestKinds::keyCode[idx(type)]);
}
} // namespace

ChestManager* ChestManager::current() {
    return current_.find();
}

const std::array<std::string, chestTypeCount>& ChestManager::bodyChests() {
    static const std::array<std::string, chestTypeCount> sprites{
        "ui/chest-body-silver", "ui/chest-body-golden", "ui/chest-body-diamond", "ui/chest-body-legendary"};
    return sprites;
}

const std::array<std::string, chestTypeCount>& ChestManager::upChests() {
    static const std::array<std::string, chestTypeCount> sprites{
        "ui/chest-lid-silver", "ui/chest-lid-golden", "ui/chest-lid-diamond", "ui/chest-lid-legendary"};
    return sprites;
}

Color ChestManager::chestColor(ChestType type) {
    switch (type) {
    case ChestType::SILVER:
        return {0.55f, 0.58f, 0.64f, 1};
    case ChestType::GOLDEN:
        return {0.78f, 0.6f, 0.15f, 1};
    case ChestType::DIAMOND:
        return {0.2f, 0.62f, 0.78f, 1};
    case ChestType::LEGENDARY:
        return {0.62f, 0.2f, 0.62f, 1};
    }
    // Reached only by a value outside the enum, which gets the silver colour.
    return {0.55f, 0.58f, 0.64f, 1};
}

// Guards the chest(type) lookups: the opening methods call it first and give up when the loaded
// data has no entry for the kind.
bool ChestManager::hasRanges(ChestType type) const {
    if (idx(type) < chestsData_.chests.size()) return true;
    Log::error("ChestManager: no rarity range for chest kind " + std::to_string(static_cast<int>(type)));
    return false;
}

void ChestManager::onEnable() {
    // The check first: a countdown that ran out meanwhile shows its free open at once.
    if (parts_.ccd) parts_.ccd->checkTime();
    setUI();
}

// Needs at least `cells` free slots: with 9 free, a request for 1 passes and one for 10 is refused
// with the x10 notice. A missing inventory counts as no room.
bool ChestManager::checkRoom(int cells) {
    Inventory* inv = inventory();
    if (inv && inv->getFreeSlotResource() >= cells) return true;
    const auto kind = cells > 1 ? OutOfSlotItem::TypeOut::CHEST_X10 : OutOfSlotItem::TypeOut::CHEST_X1;
    if (OutOfSlotItemPopup* notice = OutOfSlotItemPopup::current())
        notice->init(kind);
    else
        Log::warning("ChestManager: no full-inventory notice to show");
    return false;
}

// The accessories screen's own message is preferred when wired; the general popup is the fallback.
void ChestManager::showNotEnoughRuby(int price) {
    if (parts_.am)
        parts_.am->showNotEnoughtRuby(price);
    else if (NotificationPopup* popup = NotificationPopup::current())
        popup->onShow(TextContent::rubyNotEnough, std::to_string(price), "icon/ruby");
}

void ChestManager::setChestImage(ChestType type) {
    for (Image* body : parts_.bodyImages)
        if (body) {
            body->setSprite(bodyChests()[idx(type)]);
            body->setColor(chestColor(type));
        }
    for (Image* up : parts_.upImages)
        if (up) {
            up->setSprite(upChests()[idx(type)]);
            up->setColor(chestColor(type));
        }
}

// Display only. The caller still has to pick the reward up, or the player sees an item that was
// never added.
void ChestManager::openX1(ChestType type, const ChestReward& reward) {
    (void)type;
    if (parts_.openChest) parts_.openChest->setActive(true);
    parts_.x1Item.show(reward);
}

void ChestManager::afterOpen() {
    InventoryManager::refresh();
    // Comes before setUI() because it may set a free key that decides which button is shown. After
    // the last held key is used, it also resumes the countdown that holding a key had suspended.
    if (parts_.ccd) parts_.ccd->checkTime();
    setUI();
    if (TreasureNotifier* badge = TreasureNotifier::current()) badge->refresh();
    if (AccessoriesNotifier* badge = AccessoriesNotifier::current()) badge->refresh();
}

void ChestManager::freex1(ChestType type) {
    if (!hasRanges(type)) return;
    Inventory* inv = inventory();
    const size_t k = idx(type);
    // Only a waiting free key opens for free.
    if (!inv || k >= freeChestKinds || inv->freeKey()[k] != 1) return;
    if (!checkRoom(1)) return;
    play("ButtonClick");
    setChestImage(type);
    {
        // The braces end the transaction before the sound and afterOpen(), so the refresh runs
        // outside it.
        PrefsTransaction open;
        const ChestReward reward = ChestReward::draw(chestsData_.chest(type));
        openX1(type, reward);
        reward.pickUp(*inv);
        // The new start time and the cleared key belong together. With the old time left in place,
        // checkTime() in afterOpen() would find the period already over and set the free key again
        // at once.
        DatePassHelper::saveNowToPref(ChestKinds::countDownKey[k],
                                      DatePassHelper::DateFormat::ddMMyyyyhhmmss);
        inv->addFreeKey(static_cast<int>(k), 0);
    }
    play("Unlock");
    afterOpen();
}

// Spends one held key and leaves the stored countdown start alone, so time towards the next free
// key is not reset. Refused while a tutorial runs.
void ChestManager::useX1Key(ChestType type) {
    if (!hasRanges(type)) return;
    if (TutorialManager::isTutorialing()) return;
    Inventory* inv = inventory();
    if (!inv || keysHeld(*inv, type) < 1) return;
    if (!checkRoom(1)) return;
    play("ButtonClick");
    setChestImage(type);
    {
        PrefsTransaction open;
        const ChestReward reward = ChestReward::draw(chestsData_.chest(type));
        openX1(type, reward);
        inv->minusAttrItem(ChestKinds::keyCode[idx(type)], 1);
        reward.pickUp(*inv);
    }
    afterOpen();
}

void ChestManager::buyX1Key(ChestType type) {
    if (!hasRanges(type)) return;
    Inventory* inv = inventory();
    PlayerData* p = player();
    if (!inv || !p) return;
    // Set before the room and ruby checks, so the pictures change to this kind even when the
    // purchase is then refused.
    setChestImage(type);
    if (!checkRoom(1)) return;
    const int price = ChestKinds::rubyX1[idx(type)];
    {
        PrefsTransaction open;
        // Payment comes before the draw: when it fails, no reward has been drawn, shown or added.
        if (!p->spendRuby(price)) {
            play("ButtonClick");
            showNotEnoughRuby(price);
            return;
        }
        const ChestReward reward = ChestReward::draw(chestsData_.chest(type));
        openX1(type, reward);
        reward.pickUp(*inv);
    }
    play("PayRuby");
    play("Unlock");
    afterOpen();
}

void ChestManager::usex10Key(ChestType type) {
    if (!hasRanges(type)) return;
    Inventory* inv = inventory();
    if (!inv) return;
    play("ButtonClick");
    setChestImage(type);
    // All the keys must be there up front, because the loop below takes them one at a time without
    // checking again.
    if (keysHeld(*inv, type) < x10) return;
    if (!checkRoom(x10)) return;
    // Opened only after the key and room checks, so a refusal leaves the panel as it was.
    if (parts_.openx10Chest) parts_.openx10Chest->setActive(true);
    {
        PrefsTransaction open;
        // Runs once per wired cell rather than x10 times, so the rewards given and the keys taken
        // both follow the number of cells in x10Items.
        for (ChestRewardCell& cell : parts_.x10Items) {
            const ChestReward reward = ChestReward::draw(chestsData_.chest(type));
            cell.show(reward);
            reward.pickUp(*inv);
            inv->minusAttrItem(ChestKinds::keyCode[idx(type)], 1);
        }
    }
    play("Unlock");
    afterOpen();
}

void ChestManager::buyx10Key(ChestType type) {
    if (!hasRanges(type)) return;
    Inventory* inv = inventory();
    PlayerData* p = player();
    if (!inv || !p) return;
    setChestImage(type);
    if (!checkRoom(x10)) return;
    const int price = ChestKinds::rubyX10[idx(type)];
    {
        PrefsTransaction open;
        // The x10 price is charged once for the whole batch; the loop below only draws and hands
        // out rewards.
        if (!p->spendRuby(price)) {
            play("ButtonClick");
            showNotEnoughRuby(price);
            return;
        }
        if (parts_.openx10Chest) parts_.openx10Chest->setActive(true);
        for (ChestRewardCell& cell : parts_.x10Items) {
            const ChestReward reward = ChestReward::draw(chestsData_.chest(type));
            cell.show(reward);
            reward.pickUp(*inv);
            play("PayRuby");
        }
    }
    play("Unlock");
    afterOpen();
}

// For a single opening exactly one button is shown per kind: use a key if one is held, else the
// free open if it is waiting, else ruby. The x10 pair depends on the key count alone. With 12 keys
// both key buttons show; with 3, the single key button and the x10 ruby button; with none, ruby or
// free for x1 and ruby for x10.
void ChestManager::setUI() {
    Inventory* inv = inventory();
    if (!inv) return;
    for (size_t k = 0; k < chestTypeCount; ++k) {
        const int n = keysHeld(*inv, static_cast<ChestType>(k));
        const bool freeKind = k < freeChestKinds;
        // Kinds without a free key have no countdown label; null is passed on and setText()
        // ignores it.
        Text* countDown = freeKind ? parts_.countDowns[k] : nullptr;
        setText(parts_.keyNumber[k], "x" + std::to_string(n));
        if (n >= 1) {
            setShown(parts_.useKeyX1Btns[k], true);
            setShown(parts_.freeX1Btns[k], false);
            setShown(parts_.rubyX1Btns[k], false);
            setText(countDown, "");
        } else {
            const bool free = freeKind && inv->freeKey()[k] == 1;
            setShown(parts_.useKeyX1Btns[k], false);
            setShown(parts_.freeX1Btns[k], free);
            setShown(parts_.rubyX1Btns[k], !free);
            // Otherwise the label is left alone, because a running countdown in ChestCountDown
            // writes it.
            if (free) setText(countDown, "");
        }
        setShown(parts_.useKeyX10Btns[k], n >= x10);
        setShown(parts_.rubyX10Btns[k], n < x10);
    }
}

// Hides the panel and nothing more; the reward was already added to the inventory during the
// opening.
void ChestManager::closeOpenChest() {
    if (parts_.openChest) parts_.openChest->setActive(false);
}

void ChestManager::closeOpenx10Chest() {
    if (parts_.openx10Chest) parts_.openx10Chest->setActive(false);
}
