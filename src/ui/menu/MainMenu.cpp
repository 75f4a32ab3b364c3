/*
 * Opens and hides the menu's screens by switching their panels active. wire() stores the parts and
 * binds each button to a member of Parts; a click reads that member and passes it to open().
 * Opening a screen leaves the others as they are, and closeAll() hides them without a sound.
 */
#include "ui/menu/MainMenu.h"

#include "platform/core/GameObject.h"
#include "platform/ui/Button.h"
#include "ui/menu/SoundManager.h"

Current<MainMenu> MainMenu::current_;

namespace {
// With no current SoundManager the screens still open and close, only silently.
void play(const char* sound) {
    if (SoundManager* s = SoundManager::current()) s->playAudio(sound);
}
} // namespace

void MainMenu::open(GameObject* screen) {
    if (screen == nullptr) {
        play("ButtonClick");
        return;
    }
    play("PopUpOpen");
    screen->setActive(true);
}

void MainMenu::close(GameObject* screen) {
    if (screen == nullptr) return;
    play("Back");
    screen->setActive(false);
}

void MainMenu::closeAll() {
    const Parts& p = parts_;
    for (GameObject* screen : {p.selectLevel, p.upgradeSkill, p.upgradeItem, p.accessories, p.treasure,
                               p.missions, p.achievements, p.shop, p.eventPop, p.setting})
        if (screen != nullptr) screen->setActive(false);
    if (p.market != nullptr) p.market->setActive(false);
}

void MainMenu::wire(const Parts& parts) {
    // The parts are stored first because bindButtons() reads the buttons from parts_. Each call
    // adds listeners, so wiring the same buttons again would make one click call open() twice.
    parts_ = parts;
    bindButtons();
}

void MainMenu::bindButtons() {
    // The screen is read when pressed, not when bound.
    const auto bind = [this](Button* button, GameObject* Parts::*screen) {
        // For btnShop the listener keeps &Parts::shop, not the panel itself; if parts_.shop is
        // null at the click, open() only plays the click sound.
        if (button != nullptr) button->onClick.addListener([this, screen] { open(parts_.*screen); });
    };
    bind(parts_.btnPlay, &Parts::selectLevel);
    bind(parts_.btnSkills, &Parts::upgradeSkill);
    bind(parts_.btnUpgrade, &Parts::upgradeItem);
    bind(parts_.btnInventory, &Parts::accessories);
    bind(parts_.btnTreasure, &Parts::treasure);
    bind(parts_.btnMissions, &Parts::missions);
    bind(parts_.btnAchievements, &Parts::achievements);
    bind(parts_.btnShop, &Parts::shop);
    bind(parts_.btnEvents, &Parts::eventPop);
    bind(parts_.btnSettings, &Parts::setting);
    bind(parts_.btnMarket, &Parts::market);
}
