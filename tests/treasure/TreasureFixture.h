#pragma once
#include <string>

#include "model/data/DatePassHelper.h"
#include "model/progression/ItemFactory.h"
#include "platform/core/Clock.h"
#include "platform/store/PlayerPrefs.h"
#include "support/PlayerSetup.h"
#include "ui/MenuFixture.h"

// The main menu with helpers for the treasure and market screens: keys, rubies, a full material grid,
// stored countdown moments.
class TreasureFixture : public MenuTest {
  public:
    void giveKeys(const std::string& code, int n) {
        if (n > 0) inventory().pickUpAItem(ItemFactory::makeAAttrItem(code, n));
    }
    void setRuby(int ruby) { setUpPlayer(player(), {{"ruby", ruby}}); }
    // Leaves exactly `cells` free material cells.
    void leaveFreeMaterialCells(int cells) {
        const int used =
            static_cast<int>(inventory().resourceItems().size() + inventory().scrollItems().size());
        inventory().setOpenSlots(TypeExtend::MATERIAL, used + cells);
    }
    // The moment `secondsAgo` seconds before now (negative: in the future) stored under `key`.
    void storeMoment(const std::string& key, int secondsAgo) {
        Clock::advanceMillis(-1000LL * secondsAgo);
        DatePassHelper::saveNowToPref(key, DatePassHelper::DateFormat::ddMMyyyyhhmmss);
        Clock::advanceMillis(1000LL * secondsAgo);
    }
    std::string nowText() { return DatePassHelper::getNowString(DatePassHelper::DateFormat::ddMMyyyyhhmmss); }
    // Material units plus scrolls held: what a chest reward adds.
    int rewardsHeld() {
        int n = static_cast<int>(inventory().scrollItems().size());
        for (const auto& stack : inventory().resourceItems())
            n += stack.number;
        return n;
    }
    GameObject& screen(const std::string& name) {
        return SceneManager::findByName("ScreensCanvas")->transform().find(name)->gameObject();
    }
    // A screen hidden and shown again, as leaving and reopening it from the menu does.
    void reopen(const std::string& name) {
        screen(name).setActive(false);
        t.engine().stepFixed();
        screen(name).setActive(true);
        t.engine().stepFixed();
    }
};
