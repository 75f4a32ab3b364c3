#include "ui/menu/MainMenu.h"

#include "platform/core/GameObject.h"
#include "platform/ui/Button.h"
#include "ui/menu/SoundManager.h"

Current<MainMenu> MainMenu::current_;

namespace {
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
    for (GameObject* screen : {selectLevel, upgradeSkill, upgradeItem, accessories, treasure, missions,
                               achievements, shop, eventPop, setting})
        if (screen != nullptr) screen->setActive(false);
}

void MainMenu::bindButtons() {
    // The screen is read when pressed, so one built later (the inventory) is opened too.
    const auto bind = [this](Button* button, GameObject* MainMenu::*screen) {
        if (button != nullptr) button->onClick.addListener([this, screen] { open(this->*screen); });
    };
    bind(btnPlay, &MainMenu::selectLevel);
    bind(btnSkills, &MainMenu::upgradeSkill);
    bind(btnUpgrade, &MainMenu::upgradeItem);
    bind(btnInventory, &MainMenu::accessories);
    bind(btnTreasure, &MainMenu::treasure);
    bind(btnMissions, &MainMenu::missions);
    bind(btnAchievements, &MainMenu::achievements);
    bind(btnShop, &MainMenu::shop);
    bind(btnEvents, &MainMenu::eventPop);
    bind(btnSettings, &MainMenu::setting);
}
