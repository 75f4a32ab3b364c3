/*
 * Builds and tears down a game engine for a test, with process-wide clock and log hooks pointed at
 * test doubles for as long as it lives. The constructor sets those hooks before the engine exists
 * and the destructor releases them after it is gone, so two of these must not overlap in time.
 */
#include "support/TestEngine.h"

#include <stdexcept>

#include "model/holder/DataHolder.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/SceneManager.h"
#include "platform/store/MemoryPrefs.h"
#include "support/SharedPrefs.h"
#include "ui/scenes/GameScenes.h"
#include "ui/scenes/GameStatics.h"

TestEngine::TestEngine() : TestEngine(Options{}) {
}

TestEngine::TestEngine(Options options)
    : prefs_(options.prefs ? options.prefs : std::make_shared<MemoryPrefs>()),
      logLines_(std::make_shared<std::vector<std::string>>()) {
    Clock::setFixedLocal(options.localTime);
    // The sink holds its own share of the line buffer, so a line logged late still has somewhere
    // to go.
    Log::setSink([lines = logLines_](Log::Level, const std::string& line) { lines->push_back(line); });
    EngineOptions engineOptions;
    engineOptions.seed = options.seed;
    engineOptions.developerAids = options.developerAids;
    engineOptions.prefs = std::make_unique<SharedPrefs>(prefs_);
    engineOptions.resetStatics = GameStatics::resetHooks();
    engine_ = std::make_unique<Engine>(std::move(engineOptions));
    // The scenes have to be registered before the start scene can be loaded by name.
    GameScenes::registerAll();
    if (options.startGame) {
        SceneManager::loadScene(GameScenes::startScene);
        // The first frame starts the data holder and opens the main menu.
        engine_->stepFixed();
        engine_->stepFixed();
    }
}

TestEngine::~TestEngine() {
    // The engine goes first, while the fixed clock and the sink are still in place for whatever
    // its shutdown does.
    engine_.reset();
    Log::setSink(nullptr);
    Clock::useSystem();
}

Engine& TestEngine::engine() {
    return *engine_;
}

DataHolder& TestEngine::holder() {
    DataHolder* holder = DataHolder::current();
    if (!holder) throw std::logic_error("the test engine was made without starting the game");
    return *holder;
}

void TestEngine::advance(float seconds) {
    engine_->advance(seconds);
}
