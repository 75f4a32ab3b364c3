/*
 * Runs the program in one of several modes chosen from the command line. Content is located first,
 * since the modes read it through Resources. Then the save is either printed without a lock, or
 * the data folder is locked and its store opened. Online settings and the HTTP client follow, and
 * the store is moved into the first mode that matches. Failures along the way become CommandLine
 * exit codes.
 */
#include <cstdio>
#include <cstdlib>
#include <optional>

#include "app/AssetLocator.h"
#include "app/CommandLine.h"
#include "app/FrontendApi.h"
#include "app/FrontendLoader.h"
#include "app/HeadlessRunner.h"
#include "app/ScriptRunner.h"
#include "app/WindowPilot.h"
#include "model/online/OnlineSettings.h"
#include "platform/core/Clock.h"
#include "platform/core/Resources.h"
#include "platform/net/CurlHttpClient.h"
#include "platform/net/Http.h"
#include "platform/store/DataFolderLock.h"
#include "platform/store/PrefsBackend.h"
#include "platform/store/SqlitePrefs.h"
#include "ui/scenes/AutoplaySession.h"

namespace {
// Plays a series of runs, printing a line for each as it ends, and takes over the store.
int autoplay(const CommandLine& options, std::unique_ptr<PrefsBackend> store) {
    AutoplaySession::Options play;
    play.map = options.map;
    play.level = options.level;
    play.difficulty = options.difficulty;
    // Without a seed the clock supplies one, so runs differ; a campaign falls back to 1 instead
    // and starts alike each time.
    play.seed = options.seed ? *options.seed : static_cast<uint64_t>(Clock::utcMillis());
    play.developerAids = options.dev;
    // Text other than "ruby" or "video" means no continue.
    play.continueMode = options.continueMode == "ruby"    ? AutoPilot::Continue::Ruby
                        : options.continueMode == "video" ? AutoPilot::Continue::Video
                                                          : AutoPilot::Continue::None;
    // One run ending in "error" marks the whole series, even if later runs go well: an error in
    // run 2 of 3 still returns levelUnplayable.
    bool broken = false;
    const auto eachRun = [&broken](const AutoPilot::Result& result) {
        std::printf("%s\n", result.line().c_str());
        // Flushed per run, so a reader on a pipe sees each result at once rather than when the
        // buffer fills.
        std::fflush(stdout);
        broken = broken || result.outcome == "error";
    };
    std::optional<AutoplaySession::Summary> played;
    if (options.window) {
        played = WindowPilot::playSeries(options.dataDir, std::move(store), play, options.runs, eachRun);
        // An empty result means the series could not be played in a window, and there is no
        // summary to read.
        if (!played) return CommandLine::noWindow;
    } else {
        played = AutoplaySession::runSeries(std::move(store), play, options.runs, eachRun);
    }
    const AutoplaySession::Summary& summary = *played;
    if (options.runs > 1) std::printf("%s\n", summary.line().c_str());
    return broken ? CommandLine::levelUnplayable : CommandLine::ok;
}

int campaign(const CommandLine& options, std::unique_ptr<PrefsBackend> store) {
    CampaignPilot::Options play;
    play.difficulty = options.difficulty;
    play.seed = options.seed ? *options.seed : 1;
    // The lookup result is dereferenced untested, so options.policy must already be a name that
    // CampaignPolicy knows.
    play.policy = *CampaignPolicy::named(options.policy);
    play.maxRuns = options.maxRuns;
    const CampaignPilot::Played played =
        AutoplaySession::runCampaign(std::move(store), play, [](const std::string& line) {
            std::printf("%s\n", line.c_str());
            std::fflush(stdout);
        });
    return played.broken ? CommandLine::levelUnplayable : CommandLine::ok;
}
} // namespace

int main(int argc, char** argv) {
    CommandLine options;
    // A value here means the run is already decided, and it becomes the exit code; otherwise
    // options is filled in and startup goes on.
    if (auto exitCode = CommandLine::parse(argc, argv, options)) return *exitCode;
    const auto exeDir = AssetLocator::executableDir(argc > 0 ? argv[0] : nullptr);
    const auto assets = AssetLocator::find(exeDir);
    if (!assets) {
        // Every candidate folder is listed, separated by commas, to show where the content was
        // looked for.
        std::string tried;
        for (const auto& dir : AssetLocator::candidates(exeDir))
            tried += (tried.empty() ? "" : ", ") + dir.string();
        std::fprintf(stderr, "talvorin: the game's content is not in %s\n", tried.c_str());
        return CommandLine::badInput;
    }
    Resources::setRoot(*assets);

    // Reading the save takes no lock and writes nothing; every other mode plays, so it takes the folder.
    std::unique_ptr<DataFolderLock> lock;
    // Both are declared outside the try block because the modes below need them. The lock comes
    // first, so it is destroyed last and the folder stays held until main returns.
    std::unique_ptr<PrefsBackend> store;
    try {
        if (options.printSave)
            return HeadlessRunner::printSave(*HeadlessRunner::openSavedStore(options.dataDir));
        lock = HeadlessRunner::lockDataFolder(options.dataDir);
        // The lock object comes back even when the folder is taken, so held() must be tested
        // before the store is opened.
        if (!lock->held()) {
            const std::string busy =
                "another game is using this data folder (" + options.dataDir.string() + ")";
            std::fprintf(stderr, "talvorin: %s\n", busy.c_str());
            // Headless, autoplay and scripted runs get only the stderr line, as a message box
            // would wait for someone to close it.
            if (!options.headless && !options.autoplay && options.script.empty()) {
                try {
                    FrontendLoader::load().notice("Talvorin", "Talvorin is already running: " + busy + ".");
                } catch (const std::runtime_error&) {
                    // No front-end, no box: the line above says it.
                }
            }
            return CommandLine::badInput;
        }
        store = HeadlessRunner::openStore(options.dataDir);
    } catch (const StoreError& e) {
        std::fprintf(stderr, "talvorin: %s\n", e.what());
        return CommandLine::badInput;
    }
    OnlineSettings::configure(options.dataDir, options.server);
    // The pilot plays offline, so its runs never depend on a server, and so do other runs without a
    // window unless a server is named: they start fast and touch no network. Scripted runs take each
    // answer on the frame after its request, so they repeat exactly.
    const bool repeatable = !options.script.empty();
    if (!options.autoplay && !options.campaign && (!options.headless || options.server))
        Http::install(std::make_unique<CurlHttpClient>(repeatable ? CurlHttpClient::Delivery::NextFrame
                                                                  : CurlHttpClient::Delivery::WhenReady));
    // Requests still running end (aborted) before the process does.
    struct Offline {
        // Runs on each way out of main from here on, including the returns inside the catch
        // blocks, and before the folder lock is released.
        ~Offline() { Http::install(nullptr); }
    } offline;
    // The order of the tests settles combined flags: autoplay wins over campaign, then a script,
    // then headless, and a window is opened only when none of them is set.
    try {
        if (options.autoplay) return autoplay(options, std::move(store));
        if (options.campaign) return campaign(options, std::move(store));
        if (!options.script.empty()) return ScriptRunner::run(options, std::move(store));
        if (options.headless) return HeadlessRunner::run(options, std::move(store), true);
        Frontend::Options window;
        window.dataDir = options.dataDir;
        window.developerAids = options.dev;
        // Left at the default of Frontend::Options unless a frame count was given.
        if (options.framesGiven) window.maxFrames = options.frames;
        FrontendApi* frontend = FrontendLoader::loadForWindow();
        if (!frontend) return CommandLine::noWindow;
        return frontend->play(window, std::move(store));
    } catch (const StoreError& e) {
        std::fprintf(stderr, "talvorin: %s\n", e.what());
        return CommandLine::badInput;
    } catch (const ContentError& e) {
        // Content is parsed while a mode runs, so a broken file can surface this late; it ends the
        // run with the same code as missing content.
        std::fprintf(stderr, "talvorin: broken game content: %s\n", e.what());
        return CommandLine::badInput;
    }
}
