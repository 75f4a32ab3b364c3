/*
 * Puts the process-wide state kept by the save, config, data, input, item and level code back to
 * its start, so the next game in the same process inherits nothing from these classes' last one.
 */
#include "scenes/GameStatics.h"

#include "data/DataHolder.h"
#include "data/GameConfig.h"
#include "data/GameSave.h"
#include "items/InventoryManager.h"
#include "items/ItemFactory.h"
#include "level/CounterFather.h"
#include "level/Hero.h"
#include "level/TutorialManager.h"
#include "platform/input/Input.h"
#include "ui/UIController.h"

void GameStatics::resetAll() {
    GameSave::resetStatics();
    GameConfig::resetStatics();
    DataHolder::resetStatics();
    Input::reset();
    CounterFather::resetStatics();
    ItemFactory::resetStatics();
    InventoryManager::resetStatics();
    Hero::resetStatics();
    TutorialManager::isTutorialing = false;
    UIController::quitRequested = false;
}
