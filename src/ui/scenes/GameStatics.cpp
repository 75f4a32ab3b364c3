/*
 * Puts the state that outlives an engine back to its starting values, by calling the reset of each
 * class that owns some. The engine receives this as a reset hook through its options.
 */
#include "ui/scenes/GameStatics.h"

#include "model/data/CounterFather.h"
#include "model/data/GameConfig.h"
#include "model/data/NextLevelRequest.h"
#include "model/data/TutorialManager.h"
#include "model/holder/DataHolder.h"
#include "model/progression/ItemFactory.h"
#include "platform/input/Input.h"
#include "ui/crafting/CraftItem.h"
#include "ui/inventory/InventoryManager.h"
#include "ui/menucontroller/UIController.h"

void GameStatics::resetAll() {
    NextLevelRequest::clear();
    GameConfig::resetStatics();
    DataHolder::resetStatics();
    Input::reset();
    CounterFather::resetStatics();
    ItemFactory::resetStatics();
    InventoryManager::resetStatics();
    CraftItem::resetStatics();
    // A tutorial left unfinished in one run would otherwise still be flagged in the next.
    TutorialManager::setTutorialing(false);
    UIController::clearQuitRequest();
}
