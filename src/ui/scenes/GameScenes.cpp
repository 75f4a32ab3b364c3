/*
 * Sets up the game's scenes and starts an engine on them. A start creates the engine, registers
 * the scene builders with it, loads the first scene and steps the requested number of frames. That
 * first scene holds the data holder and a loader that moves on to the main menu.
 */
#include "ui/scenes/GameScenes.h"

#include "model/holder/DataHolder.h"
#include "model/online/AdsRemoteSwitches.h"
#include "model/online/RemoteConfigManager.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneManager.h"
#include "platform/input/Input.h"
#include "ui/scenes/GamePlayScene.h"
#include "ui/scenes/GameStatics.h"
#include "ui/scenes/MainMenuScene.h"
#include "ui/scenes/StartSceneLoader.h"

void GameScenes::registerAll() {
    // Presses and releases last one frame, whoever fed them.
    Engine::current().addStageHook(FrameStage::Draw, &Input::endFrame);
    SceneManager::registerScene(startScene, [](Scene&) {
        SceneManager::createObject("DataHolder").addComponent<DataHolder>();
        SceneManager::createObject("StartSceneLoader").addComponent<StartSceneLoader>();
        AdsRemoteSwitches::gateOnRemoteConfig();
        RemoteConfigManager::current();
    });
    SceneManager::registerScene("MainMenu", buildMainMenuScene);
    SceneManager::registerScene("GamePlay", buildGamePlayScene);
}

std::unique_ptr<Engine> GameScenes::start(EngineOptions options, int frames) {
    // Replaces any reset hooks the caller put in the options.
    options.resetStatics = GameStatics::resetHooks();
    auto engine = std::make_unique<Engine>(std::move(options));
    // Must follow the engine's creation, because registerAll adds its frame hook to
    // Engine::current().
    registerAll();
    SceneManager::loadScene(startScene);
    for (int i = 0; i < frames; ++i)
        engine->stepFixed();
    return engine;
}
