/*
 * Runs the autopilot in a real window by handing the series player a callback that steps one
 * frame. The window's host must first be stepped through to the main menu, because only then is
 * the level opened and the series started.
 */
#include "app/WindowPilot.h"

#include "app/FrontendApi.h"
#include "app/FrontendLoader.h"
#include "app/ScriptHost.h"
#include "platform/store/PrefsBackend.h"
#include "ui/scenes/GameScenes.h"

std::optional<AutoplaySession::Summary>
WindowPilot::playSeries(const std::filesystem::path& dataDir, std::unique_ptr<PrefsBackend> store,
                        const AutoplaySession::Options& options, int runs,
                        const std::function<void(const AutoPilot::Result&)>& eachRun) {
    FrontendApi* frontend = FrontendLoader::loadForWindow();
    if (!frontend) return std::nullopt;
    Frontend::Options window;
    window.dataDir = dataDir;
    window.seed = options.seed;
    window.developerAids = options.developerAids;
    std::unique_ptr<ScriptHost> host = frontend->openScriptWindow(window, std::move(store));
    if (!host) return std::nullopt;
    // Captures the host by reference, which holds because the series finishes inside this call. It
    // returns false once the window has ended.
    const AutoPilot::Frame frame = [&host] {
        host->step();
        return !host->ended();
    };
    // As headless: the data holder starts and the main menu opens, then the level.
    for (int i = 0; i < GameScenes::framesToMenu; ++i)
        frame();
    AutoPilot::openLevel(options.map, options.level, options.difficulty);
    return AutoplaySession::playSeries(frame, options, runs, eachRun);
}
