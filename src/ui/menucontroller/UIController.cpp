#include "ui/menucontroller/UIController.h"

#include "model/data/DataHolder.h"
#include "model/data/NextLevelRequest.h"
#include "ui/inventory/AccessoriesManager.h"
#include "ui/levelmap/SelectLevel.h"
#include "model/level/TutorialData.h"
#include "platform/core/GameObject.h"
#include "platform/input/Input.h"
#include "model/progression/PlayerData.h"
#include "ui/menu/MainMenu.h"

Current<UIController> UIController::current_;
bool UIController::quitRequested = false;

void UIController::show(GameObject* screen) {
    if (MainMenu* menu = MainMenu::current())
        menu->open(screen);
    else if (screen != nullptr)
        screen->setActive(true);
}

void UIController::start() {
    DataHolder* holder = DataHolder::current();
    if (holder == nullptr || !holder->playerData) return;

    if (holder->playerData->name.empty()) show(enterName);

    if (NextLevelRequest::requested() && selectLevel != nullptr) {
        if (SelectLevel* map = selectLevel->getComponent<SelectLevel>())
            map->showForNextGame();
    }

    if (DataHolder::showUpgradeItem) {
        show(upgradeItem);
        DataHolder::showUpgradeItem = false;
    } else if (DataHolder::showUpgradeSkill) {
        show(upgradeSkill);
        DataHolder::showUpgradeSkill = false;
    } else if (!holder->tutorialData || !holder->tutorialData->hasTutorial()) {
        checkRate();
    }
}

void UIController::update() {
    if (Input::getKey(KeyCode::Escape) && quitGame != nullptr && !quitGame->activeSelf()) show(quitGame);
}

void UIController::checkRate() {
    DataHolder* holder = DataHolder::current();
    if (holder == nullptr || !holder->playerData) return;
    if (holder->playerData->canShowRate()) skipRateUsUntilBuilt();
    if (holder->willShow3Ruby) {
        show(bonus3Ruby);
        holder->playerData->addRuby(bonusRuby);
        holder->willShow3Ruby = false;
    }
}

void UIController::showStarterPack() { show(starterPack); }

void UIController::showStarterPackAfterTut() { startRoutine(starterPackAfterTut()); }

Routine UIController::starterPackAfterTut() {
    co_await WaitUntil{[this] { return upgradePop == nullptr || !upgradePop->activeSelf(); }};
    co_await NextFrame{};
    show(starterPack);
}

void UIController::onExtendClickFromPrePlay() {
    show(accessories);
    if (accessories == nullptr) return;
    if (AccessoriesManager* screen = accessories->getComponent<AccessoriesManager>()) screen->openMatTab();
}

void UIController::waitToCloseAccessoriCor(std::vector<GameObject*> panels) {
    startRoutine(showAfterAccessories(std::move(panels)));
}

Routine UIController::showAfterAccessories(std::vector<GameObject*> panels) {
    co_await WaitUntil{[this] { return accessories == nullptr || !accessories->activeSelf(); }};
    co_await WaitForSeconds{0.2f};
    for (GameObject* panel : panels)
        if (panel != nullptr) panel->setActive(true);
}

void UIController::onQuit() {
    quitRequested = true;
    if (quitGame != nullptr) quitGame->setActive(false);
}

void UIController::onCancelQuit() {
    if (MainMenu* menu = MainMenu::current())
        menu->close(quitGame);
    else if (quitGame != nullptr)
        quitGame->setActive(false);
}
