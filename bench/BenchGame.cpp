#include "BenchGame.h"

#include <unistd.h>

#include "platform/core/Clock.h"
#include "platform/core/Log.h"
#include "ui/scenes/GameScenes.h"

BenchGame::BenchGame(std::unique_ptr<PrefsBackend> store) {
    Clock::setFixedLocal({2026, 3, 10, 12, 0, 0});
    Log::setSink([](Log::Level, const std::string&) {});
    EngineOptions options;
    options.prefs = std::move(store);
    // Loading the first scene runs the data holder's start-up; no frame is stepped, so the menu is not
    // opened.
    engine_ = GameScenes::start(std::move(options));
}

BenchGame::~BenchGame() {
    engine_.reset();
    Log::setSink(nullptr);
}

std::filesystem::path BenchGame::freshDir(const std::string& name) {
    auto dir = std::filesystem::temp_directory_path() /
               ("talvorin-bench-" + name + "-" + std::to_string(::getpid()));
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    return dir;
}
