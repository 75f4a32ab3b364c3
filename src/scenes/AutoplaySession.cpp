/*
 * Starts the game without a player and brings it to a chosen level, where an autopilot can take
 * over. The store passes by move from the caller through the options into the engine, so the
 * caller's pointer is empty afterwards. openLevel hands the running engine to its caller, while
 * run keeps it only until the play has ended.
 */
#include "scenes/AutoplaySession.h"

#include "platform/core/Engine.h"
#include "platform/core/SceneManager.h"
#include "scenes/GameScenes.h"
#include "scenes/GameStatics.h"

std::unique_ptr<Engine> AutoplaySession::openLevel(std::unique_ptr<PrefsBackend> store, const Options& options) {
    EngineOptions engineOptions;
    engineOptions.seed = options.seed;
    engineOptions.prefs = std::move(store);
    engineOptions.resetStatics = GameStatics::resetHooks();
    engineOptions.developerAids = options.developerAids;
    auto engine = std::make_unique<Engine>(std::move(engineOptions));
    // The scenes are registered before the start scene is loaded by name, and the engine already
    // exists by then.
    GameScenes::registerAll();
    SceneManager::loadScene(GameScenes::startScene);
    // The data holder starts and the main menu opens, as on any start of the game.
    engine->stepFixed();
    // Both steps must come before the level is opened, since the first start-up work happens in
    // them.
    engine->stepFixed();
    AutoPilot::openLevel(options.map, options.level, options.difficulty);
    return engine;
}

AutoPilot::Result AutoplaySession::run(std::unique_ptr<PrefsBackend> store, const Options& options) {
    std::unique_ptr<Engine> engine = openLevel(std::move(store), options);
    // Declared after the engine, so it is destroyed before the engine it played on.
    AutoPilot pilot(options.continueMode);
    return pilot.play(*engine, options.maxFrames);
}

// Placeholder until the series is played on one save.
AutoplaySession::Summary AutoplaySession::runSeries(std::unique_ptr<PrefsBackend> store, const Options& options,
                                                    int, const std::function<void(const AutoPilot::Result&)>& eachRun) {
    Summary summary;
    const AutoPilot::Result r = run(std::move(store), options);
    eachRun(r);
    summary.runs = 1;
    return summary;
}

std::string AutoplaySession::Summary::line() const {
    return "summary runs=" + std::to_string(runs);
}
