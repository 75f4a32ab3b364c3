/*
 * Turns a stored start time into free chest keys. checkTime() compares the seconds passed with
 * each kind's period and either sets the free key at once or starts a countDown() routine for the
 * remainder. That routine updates the label each second, then sets the key and refreshes the chest
 * screen and the badges. counting_ and routines_ share the kind as index, and the flag tells
 * whether the handle belongs to a running routine.
 */
#include "ui/treasure/ChestCountDown.h"

#include "model/data/DatePassHelper.h"
#include "model/holder/DataHolder.h"
#include "model/progression/Inventory.h"
#include "platform/core/WaitForSeconds.h"
#include "platform/ui/Text.h"
#include "ui/menu/AccessoriesNotifier.h"
#include "ui/menu/TreasureNotifier.h"
#include "ui/treasure/ChestManager.h"

namespace {
void setText(Text* text, const std::string& value) {
    if (text) text->setText(value);
}
} // namespace

// The kind must index countDownKey; at() throws for one outside it.
int ChestCountDown::secondsPassed(int kind) {
    const char* key = ChestKinds::countDownKey.at(static_cast<size_t>(kind));
    const int t = DatePassHelper::getSecPassed(key);
    if (t < 0) {
        DatePassHelper::saveNowToPref(key, DatePassHelper::DateFormat::ddMMyyyyhhmmss);
        // Zero matches the start just saved, so the caller sees the full period ahead.
        return 0;
    }
    return t;
}

void ChestCountDown::checkTime() {
    DataHolder* holder = DataHolder::current();
    if (!holder || !holder->inventory()) return;
    Inventory& inventory = *holder->inventory();
    for (int k = 0; k < freeChestKinds; ++k) {
        const size_t i = static_cast<size_t>(k);
        // Holding a key suspends the check; a free key already waiting needs no countdown either.
        if (inventory.getAllAttrByCode(ChestKinds::keyCode[i]) > 0 || inventory.freeKey()[i] == 1) continue;
        const int t = secondsPassed(k);
        if (t >= ChestKinds::countDownSec[i]) {
            inventory.addFreeKey(k, 1);
            setText(parts_.countDowns[i], "");
            continue;
        }
        // checkTime() is called on every screen opening and after every chest opening; without
        // this guard a second routine would count on the same label and set the key again.
        if (counting_[i]) continue;
        counting_[i] = true;
        // With a period of 600 seconds and 150 already passed, the routine gets 450.
        routines_[i] = startRoutine(countDown(k, ChestKinds::countDownSec[i] - t));
    }
}

Routine ChestCountDown::countDown(int kind, int remaining) {
    const size_t i = static_cast<size_t>(kind);
    while (remaining > 0) {
        setText(parts_.countDowns[i], "Free after: " + DatePassHelper::splitSecondToString(remaining));
        co_await WaitForSeconds{1.0f};
        --remaining;
    }
    // Cleared before the refreshes below, so a later checkTime() can start this kind again.
    counting_[i] = false;
    setText(parts_.countDowns[i], "");
    if (DataHolder* holder = DataHolder::current(); holder && holder->inventory())
        holder->inventory()->addFreeKey(kind, 1);
    if (parts_.chestManager) parts_.chestManager->setUI();
    if (TreasureNotifier* badge = TreasureNotifier::current()) badge->refresh();
    if (AccessoriesNotifier* badge = AccessoriesNotifier::current()) badge->refresh();
}

void ChestCountDown::onDisable() {
    for (size_t i = 0; i < counting_.size(); ++i) {
        if (counting_[i]) stopRoutine(routines_[i]);
        // A flag left set would make the next checkTime() skip a kind whose routine no longer
        // runs.
        counting_[i] = false;
    }
}
