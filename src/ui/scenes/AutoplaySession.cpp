/*
 * Runs the game without a player: starts an engine on a given save, opens a level and lets an
 * AutoPilot play it to a result, or hands the engine to a CampaignPilot. run and runSeries both go
 * through openLevel; runSeries then passes playSeries a function that steps the engine one frame.
 * Summary gathers the results as they come.
 */
#include "ui/scenes/AutoplaySession.h"

#include <algorithm>
#include <cstdio>

#include "platform/core/Clock.h"
#include "platform/core/Engine.h"
#include "ui/scenes/GameScenes.h"

std::unique_ptr<Engine> AutoplaySession::openLevel(std::unique_ptr<PrefsBackend> store,
                                                   const Options& options) {
    EngineOptions engineOptions;
    engineOptions.seed = options.seed;
    engineOptions.prefs = std::move(store);
    engineOptions.developerAids = options.developerAids;
    // The data holder starts and the main menu opens, as on any start of the game.
    auto engine = GameScenes::start(std::move(engineOptions), GameScenes::framesToMenu);
    AutoPilot::openLevel(options.map, options.level, options.difficulty);
    return engine;
}

CampaignPilot::Played AutoplaySession::runCampaign(std::unique_ptr<PrefsBackend> store,
                                                   const CampaignPilot::Options& options,
                                                   const std::function<void(const std::string&)>& print) {
    // Has to come before the engine starts, so the start-up already runs on the fixed time. A
    // clock the caller has fixed is kept.
    if (!Clock::isFixed()) Clock::setFixedLocal(CampaignPilot::start);
    EngineOptions engineOptions;
    engineOptions.seed = options.seed;
    engineOptions.prefs = std::move(store);
    auto engine = GameScenes::start(std::move(engineOptions), GameScenes::framesToMenu);
    return CampaignPilot::play(*engine, options, print);
}

AutoPilot::Result AutoplaySession::run(std::unique_ptr<PrefsBackend> store, const Options& options) {
    std::unique_ptr<Engine> engine = openLevel(std::move(store), options);
    AutoPilot pilot(options.continueMode);
    return pilot.play(*engine, options.maxFrames);
}

AutoplaySession::Summary
AutoplaySession::runSeries(std::unique_ptr<PrefsBackend> store, const Options& options, int runs,
                           const std::function<void(const AutoPilot::Result&)>& eachRun) {
    // One engine and one seed for the whole series, so run i of a seed is always the same run.
    std::unique_ptr<Engine> engine = openLevel(std::move(store), options);
    return playSeries(
        [&engine] {
            engine->stepFixed();
            return true;
        },
        options, runs, eachRun);
}

AutoplaySession::Summary
AutoplaySession::playSeries(const AutoPilot::Frame& frame, const Options& options, int runs,
                            const std::function<void(const AutoPilot::Result&)>& eachRun) {
    Summary summary;
    // At least one run is played: runs = 0 or -2 counts as 1.
    for (int i = 0; i < std::max(runs, 1); ++i) {
        if (i > 0) {
            // The next run starts from the menu, where a player goes after a result.
            AutoPilot pilot;
            if (!pilot.leaveToMenu(frame)) {
                // Recorded as a run like the others, so a series of 5 that sticks after its second
                // result reports runs=3 with at most 2 wins.
                AutoPilot::Result stuck;
                stuck.outcome = "error";
                stuck.reason = "the result screen never led home";
                summary.add(stuck);
                eachRun(stuck);
                break;
            }
            AutoPilot::openLevel(options.map, options.level, options.difficulty);
        }
        AutoPilot pilot(options.continueMode);
        const AutoPilot::Result result = pilot.play(frame, options.maxFrames);
        summary.add(result);
        eachRun(result);
        if (result.outcome == "error") break;
    }
    return summary;
}

// Each result counts as a run, but stars and time are taken from wins only, so stars1 + stars2 +
// stars3 equals wins. A win with 0 stars would land in stars1.
void AutoplaySession::Summary::add(const AutoPilot::Result& result) {
    ++runs;
    if (result.outcome != "win") return;
    ++wins;
    if (result.stars >= 3)
        ++stars3;
    else if (result.stars == 2)
        ++stars2;
    else
        ++stars1;
    timeLeftOfWins += result.timeLeft;
}

double AutoplaySession::Summary::meanTimeLeft() const {
    // Two wins with 61 and 30 seconds left give 91 / 2 = 45.5; the cast keeps the half that
    // integer division would drop.
    return wins > 0 ? static_cast<double>(timeLeftOfWins) / wins : 0.0;
}

std::string AutoplaySession::Summary::line() const {
    // Enough room: an int sum has at most 11 characters with its sign, plus a point and one digit.
    char mean[32];
    std::snprintf(mean, sizeof mean, "%.1f", meanTimeLeft());
    return "summary runs=" + std::to_string(runs) + " wins=" + std::to_string(wins) +
           " stars3=" + std::to_string(stars3) + " stars2=" + std::to_string(stars2) +
           " stars1=" + std::to_string(stars1) + " mean_time_left=" + mean;
}
