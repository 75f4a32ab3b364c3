/*
 * Opens the menu scene's screens and answers the Escape key. start may show the name entry and the
 * level map, and then follows at most one of three branches: the item upgrade, the skill upgrade
 * or the rating check. Later requests come from the other screens, and two of them run as routines
 * that wait for a screen to become inactive. Quitting only raises a static flag, which stays set
 * until clearQuitRequest.
 */
#include "ui/menucontroller/UIController.h"

#include "model/data/NextLevelRequest.h"
#include "model/data/TutorialManager.h"
#include "model/holder/DataHolder.h"
#include "model/level/TutorialData.h"
#include "model/progression/PlayerData.h"
#include "platform/core/GameObject.h"
#include "platform/input/Input.h"
#include "ui/inventory/AccessoriesManager.h"
#include "ui/levelmap/SelectLevel.h"
#include "ui/menu/EscapeCloser.h"
#include "ui/menu/MainMenu.h"
#include "ui/popups/RateUs.h"

Current<UIController> UIController::current_;
bool UIController::quitRequested_ = false;

// Goes through MainMenu when there is one; otherwise the object is simply activated, and null is
// ignored.
void UIController::show(GameObject* screen) {
    if (MainMenu* menu = MainMenu::current())
        menu->open(screen);
    else if (screen != nullptr)
        screen->setActive(true);
}

void UIController::start() {
    DataHolder* holder = DataHolder::current();
    if (holder == nullptr || !holder->playerData()) return;

    // Does not end the opening: the steps below still run with the name entry requested.
    if (holder->playerData()->name().empty()) show(parts_.enterName);

    if (NextLevelRequest::requested() && parts_.selectLevel != nullptr) {
        if (SelectLevel* map = parts_.selectLevel->getComponent<SelectLevel>()) map->showForNextGame();
    }

    // Each request is cleared once served, so it opens its screen one time. If both are set, the
    // item screen wins and the skill request stays for a later start.
    if (DataHolder::showUpgradeItem()) {
        show(parts_.upgradeItem);
        DataHolder::setShowUpgradeItem(false);
    } else if (DataHolder::showUpgradeSkill()) {
        show(parts_.upgradeSkill);
        // The rating check and the ruby bonus wait while a tutorial is pending.
        DataHolder::setShowUpgradeSkill(false);
    } else if (!holder->tutorialData() || !holder->tutorialData()->hasTutorial()) {
        checkRate();
    }
}

void UIController::update() {
    GameObject* quit = parts_.quitGame;
    if (TutorialManager::isTutorialing()) return;
    // getKeyDown reports only the frame of the press, so holding the key does not repeat the
    // action.
    if (!Input::getKeyDown(KeyCode::Escape)) return;
    // Escape closes the window on top first; on the bare menu it offers to quit.
    if (EscapeCloser::pressTop()) return;
    // A dialog that is already up is not opened a second time.
    if (quit != nullptr && !quit->activeSelf()) show(quit);
}

void UIController::checkRate() {
    DataHolder* holder = DataHolder::current();
    if (holder == nullptr || !holder->playerData()) return;
    if (holder->playerData()->canShowRate())
        if (RateUs* rate = RateUs::current()) rate->onShow();
    // Clearing the flag in the same step as the payment keeps a later check from paying the 3
    // rubies again.
    if (holder->willShow3Ruby()) {
        show(parts_.bonus3Ruby);
        holder->playerData()->addRuby(bonusRuby);
        holder->setWillShow3Ruby(false);
    }
}

void UIController::showStarterPack() {
    show(parts_.starterPack);
}

void UIController::showStarterPackAfterTut() {
    startRoutine(starterPackAfterTut());
}

Routine UIController::starterPackAfterTut() {
    // Checked repeatedly until the popup is inactive; a popup that was never wired counts as
    // closed.
    co_await WaitUntil{[this] { return parts_.upgradePop == nullptr || !parts_.upgradePop->activeSelf(); }};
    co_await NextFrame{};
    show(parts_.starterPack);
}

void UIController::onExtendClickFromPrePlay() {
    show(parts_.accessories);
    if (parts_.accessories == nullptr) return;
    if (AccessoriesManager* screen = parts_.accessories->getComponent<AccessoriesManager>())
        screen->openMatTab();
}

void UIController::waitToCloseAccessoriCor(std::vector<GameObject*> panels) {
    startRoutine(showAfterAccessories(std::move(panels)));
}

// The list is taken by value, so the routine keeps its own copy while suspended; a reference could
// outlive the caller's vector.
Routine UIController::showAfterAccessories(std::vector<GameObject*> panels) {
    co_await WaitUntil{[this] { return parts_.accessories == nullptr || !parts_.accessories->activeSelf(); }};
    co_await WaitForSeconds{0.2f};
    for (GameObject* panel : panels)
        if (panel != nullptr) panel->setActive(true);
}

void UIController::onQuit() {
    quitRequested_ = true;
    if (parts_.quitGame != nullptr) parts_.quitGame->setActive(false);
}

void UIController::onCancelQuit() {
    if (MainMenu* menu = MainMenu::current())
        menu->close(parts_.quitGame);
    else if (parts_.quitGame != nullptr)
        parts_.quitGame->setActive(false);
}
