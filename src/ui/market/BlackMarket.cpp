/*
 * Runs a shop whose offers are replaced for free when a timer runs out, or at once for ruby.
 * Opening it loads the stored offers, and checkFreeDown() compares the stored start time with the
 * clock to either roll new offers or start the countdown. Each path that replaces the offers also
 * saves a new start time in the same transaction, so the two stay in step. Purchases take ruby,
 * mark the offer sold and give the reward, and setUI() then redraws all slots from data_.
 */
#include "ui/market/BlackMarket.h"

#include <string>

#include "model/data/DatePassHelper.h"
#include "model/data/TextContent.h"
#include "model/holder/DataHolder.h"
#include "model/items/CommonItemDefine.h"
#include "model/items/CustomInt.h"
#include "model/items/ItemCatalogue.h"
#include "model/items/MainItemsDefine.h"
#include "model/items/OutOfSlotItem.h"
#include "model/progression/Inventory.h"
#include "model/progression/PlayerData.h"
#include "model/progression/Reward.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/WaitForSeconds.h"
#include "platform/store/PrefsTransaction.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "ui/inventory/InventoryManager.h"
#include "ui/inventory/OutOfSlotItemPopup.h"
#include "ui/menu/AccessoriesNotifier.h"
#include "ui/menu/SoundManager.h"
#include "ui/menu/TreasureNotifier.h"
#include "ui/popups/NotificationPopup.h"

Current<BlackMarket> BlackMarket::current_;

namespace {
using Format = DatePassHelper::DateFormat;

void play(const char* sound) {
    if (SoundManager* s = SoundManager::current()) s->playAudio(sound);
}

// A time already past is shown as zero instead of a negative countdown.
void setFreeText(Text* text, int remaining) {
    if (text) text->setText("Free " + DatePassHelper::splitSecondToString(remaining < 0 ? 0 : remaining));
}
} // namespace

BlackMarket* BlackMarket::current() {
    return current_.find();
}

void BlackMarket::onEnable() {
    // Loaded first: a roll in checkFreeDown() has to replace the stored offers, not be overwritten
    // by them.
    data_.loadFromPref();
    checkFreeDown();
    setUI();
}

// Safe to call at any point to restart the timer: it stops the countdown it started before, so two
// cannot tick the same text. The time left comes from the stored start, so time spent away from
// the shop counts too.
void BlackMarket::checkFreeDown() {
    if (timing_) stopRoutine(timer_);
    timing_ = false;
    int passed = DatePassHelper::getSecPassed(BlackMarketData::timeKey);
    // Never stored, or stored in the future (the clock was set back): the hour starts now, so moving the
    // clock gives neither an early roll nor a wait longer than an hour.
    if (passed < 0) {
        DatePassHelper::saveNowToPref(BlackMarketData::timeKey, Format::ddMMyyyyhhmmss);
        passed = 0;
    }
    // With 600 seconds gone, the wait is the period less 600; at zero or below the offers are due
    // now.
    const int remaining = BlackMarketData::refreshPeriod - passed;
    if (remaining <= 0) {
        setFreeText(parts_.countDownText, 0);
        // roll() saves a new start time and calls this method again, which then finds a full
        // period ahead and starts the countdown. That is why this branch returns without starting
        // one.
        roll();
        return;
    }
    timing_ = true;
    timer_ = startRoutine(countDown(remaining));
}

// Ticks once a second and renews the offers at zero, then goes on with a full period. It does the
// roll itself because roll() would call checkFreeDown(), which stops the very routine that is
// running.
Routine BlackMarket::countDown(int remaining) {
    for (;;) {
        setFreeText(parts_.countDownText, remaining);
        if (remaining <= 0) {
            {
                // Groups the new offers with their start time; the inner braces close the
                // transaction before the UI is redrawn.
                PrefsTransaction rolled;
                data_.initItem();
                DatePassHelper::saveNowToPref(BlackMarketData::timeKey, Format::ddMMyyyyhhmmss);
            }
            setUI();
            remaining = BlackMarketData::refreshPeriod;
            // Back to the top without waiting, so the full period is displayed at once.
            continue;
        }
        co_await WaitForSeconds{1.0f};
        --remaining;
    }
}

void BlackMarket::roll() {
    {
        PrefsTransaction rolled;
        data_.initItem();
        DatePassHelper::saveNowToPref(BlackMarketData::timeKey, Format::ddMMyyyyhhmmss);
    }
    setUI();
    checkFreeDown();
}

void BlackMarket::refresh() {
    DataHolder* holder = DataHolder::current();
    if (!holder || !holder->playerData()) return;
    {
        // Payment, new offers and start time belong to one transaction, so paid ruby is stored
        // along with what it bought.
        PrefsTransaction paid;
        if (!holder->playerData()->spendRuby(BlackMarketData::refreshPrice)) {
            showNotEnoughRuby(BlackMarketData::refreshPrice);
            return;
        }
        data_.initItem();
        DatePassHelper::saveNowToPref(BlackMarketData::timeKey, Format::ddMMyyyyhhmmss);
    }
    play("PayRuby");
    setUI();
    // The old countdown still holds the earlier time left; this replaces it with one for a full
    // period.
    checkFreeDown();
}

// Checks everything that can refuse the purchase before changing anything: a bad id, a sold offer,
// a full inventory, and last the ruby itself.
void BlackMarket::buy(int id) {
    DataHolder* holder = DataHolder::current();
    if (!holder || !holder->playerData() || !holder->inventory()) return;
    if (id < 0 || id >= static_cast<int>(data_.itemsToBuy().size()) || data_.isSold(id)) return;
    // A copy, so the price charged and the reward given stay the same while the list is marked and
    // saved below.
    const BlackMarketData::ItemInBM offer = data_.itemsToBuy()[static_cast<size_t>(id)];
    // A full inventory would swallow what was paid for: refuse before taking anything.
    if (BlackMarketData::needsRoom(offer) && holder->inventory()->getFreeSlotResource() < 1) {
        if (OutOfSlotItemPopup* notice = OutOfSlotItemPopup::current())
            notice->init(OutOfSlotItem::TypeOut::SHOP);
        else
            Log::warning("BlackMarket: no full-inventory notice to show");
        return;
    }
    {
        PrefsTransaction bought;
        if (!holder->playerData()->spendRuby(offer.price)) {
            showNotEnoughRuby(offer.price);
            return;
        }
        // Marked sold and saved in the same transaction as the payment and the reward, so none of
        // the three is stored apart from the others.
        data_.markSold(id);
        data_.save();
        Reward::give(offer, 1);
    }
    play("PayRuby");
    setUI();
    // The reward may have landed in the inventory or changed what the badges point out, so these
    // screens are redrawn as well.
    InventoryManager::refresh();
    if (TreasureNotifier* badge = TreasureNotifier::current()) badge->refresh();
    if (AccessoriesNotifier* badge = AccessoriesNotifier::current()) badge->refresh();
}

void BlackMarket::showNotEnoughRuby(int price) {
    play("ButtonClick");
    if (NotificationPopup* popup = NotificationPopup::current())
        popup->onShow(TextContent::rubyNotEnough, std::to_string(price), "icon/ruby");
    else
        Log::warning("BlackMarket: no message popup for the not-enough-ruby notice");
}

void BlackMarket::setUI() {
    DataHolder* holder = DataHolder::current();
    const Common::ItemDefine* define = holder ? holder->shopItemDefine() : nullptr;
    const MainItemsDefine* catalogue = ItemCatalogue::current();
    const auto& offers = data_.itemsToBuy();
    // Goes through all slots, not just the offers: a slot without an offer is blanked, so nothing
    // of an earlier roll stays visible.
    for (size_t i = 0; i < static_cast<size_t>(count); ++i) {
        const bool has = i < offers.size();
        const BlackMarketData::ItemInBM* offer = has ? &offers[i] : nullptr;
        if (Image* icon = parts_.iconItems[i]) {
            icon->setSprite(offer ? offer->icon : "");
            const Common::ItemDefine::Vector2 scale =
                define && offer ? define->getScale(offer->type) : Common::ItemDefine::Vector2{};
            icon->gameObject().transform().setLocalScale({scale.x, scale.y, 1});
        }
        if (Text* number = parts_.numbers[i]) {
            number->setText(offer ? "x" + CustomInt::toString(offer->number) : "");
            // A single piece shows no number; five show "x5".
            number->gameObject().setActive(offer && offer->number != 1);
        }
        if (Image* product = parts_.productIcons[i]) {
            // Scrolls carry a second icon for what they make; for other types, or a scroll the
            // catalogue does not know, it is hidden.
            const ScrollItem* scroll = offer && offer->type == Common::ItemTypeUI::SCROLL && catalogue
                                           ? catalogue->getScrollByCode(offer->code)
                                           : nullptr;
            product->setSprite(scroll ? scroll->productIcon : "");
            product->gameObject().setActive(scroll != nullptr);
        }
        if (Text* name = parts_.names[i]) {
            const ScrollItem* scroll = offer && offer->type == Common::ItemTypeUI::SCROLL && catalogue
                                           ? catalogue->getScrollByCode(offer->code)
                                           : nullptr;
            // The name is sought in three steps: the scroll's own, then the shop table's name for
            // type and code, then the table entry for the type alone.
            std::string shownName;
            if (scroll)
                shownName = scroll->name;
            else if (offer && define)
                shownName = define->getName(offer->type, offer->code);
            // A currency the table names only by its entry.
            if (offer && shownName.empty() && define && define->getItem(offer->type))
                shownName = define->getItem(offer->type)->name;
            name->setText(shownName);
        }
        if (Text* price = parts_.priceTexts[i]) price->setText(offer ? std::to_string(offer->price) : "");
        // An empty slot counts as sold, which hides its buy button, and isSold() is asked just for
        // slots that have an offer.
        const bool sold = !offer || data_.isSold(static_cast<int>(i));
        if (GameObject* mark = parts_.soldOuts[i]) mark->setActive(sold);
        if (Button* b = parts_.buyBtns[i]) b->gameObject().setActive(!sold);
    }
}
