/*
 * Requests the main menu on the first update and ignores later ones.
 */
#include "ui/scenes/StartSceneLoader.h"

#include "platform/core/SceneManager.h"

void StartSceneLoader::update() {
    if (requested_) return;
    requested_ = true;
    SceneManager::loadScene("MainMenu");
}
