#include "ui/scenes/GameStatics.h"

#include "model/data/DataHolder.h"
#include "model/data/GameConfig.h"
#include "model/data/NextLevelRequest.h"
#include "ui/inventory/InventoryManager.h"
#include "model/items/ItemFactory.h"
#include "model/level/CounterFather.h"
#include "play/hero/Hero.h"
#include "model/level/TutorialManager.h"
#include "platform/input/Input.h"
#include "ui/menucontroller/UIController.h"

void GameStatics::resetAll() {
    NextLevelRequest::clear();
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
