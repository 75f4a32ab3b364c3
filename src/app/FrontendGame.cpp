/*
 * Fills the hand-over struct with callables into the game's UI classes, so its holder can use them
 * through standard library types alone.
 */
#include "app/FrontendGame.h"

#include "ui/menucontroller/UIController.h"
#include "ui/scenes/GameScenes.h"
#include "ui/scenes/GameStatics.h"

FrontendGame FrontendGame::ofThisGame() {
    FrontendGame game;
    game.resetStatics = GameStatics::resetHooks();
    game.registerScenes = [] { GameScenes::registerAll(); };
    game.firstScene = GameScenes::startScene;
    game.quitRequested = [] { return UIController::quitRequested(); };
    return game;
}
