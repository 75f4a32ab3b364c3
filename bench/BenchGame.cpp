#include "BenchGame.h"

#include <unistd.h>

#include "platform/core/Clock.h"
#include "platform/core/Log.h"
#include "platform/core/SceneManager.h"
#include "scenes/GameScenes.h"
#include "scenes/GameStatics.h"

BenchGame::BenchGame(std::unique_ptr<PrefsBackend> store) {
    Clock::setFixedLocal({2026, 3, 10, 12, 0, 0});
    Log::setSink([](Log::Level, const std::string&) {});
    EngineOptions options;
    options.prefs = std::move(store);
    options.resetStatics = GameStatics::resetHooks();
    engine_ = std::make_unique<Engine>(std::move(options));
    GameScenes::registerAll();
    // Loading the first scene runs the data holder's start-up; the main menu is not opened.
    SceneManager::loadScene(GameScenes::startScene);
}

BenchGame::~BenchGame() {
    engine_.reset();
    Log::setSink(nullptr);
}

std::filesystem::path BenchGame::freshDir(const std::string& name) {
    auto dir = std::filesystem::temp_directory_path() / ("talvorin-bench-" + name + "-" + std::to_string(::getpid()));
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    return dir;
}
