#include <cstdio>
#include <cstdlib>

#include "app/CommandLine.h"
#include "app/HeadlessRunner.h"
#include "app/frontend/Frontend.h"
#include "platform/core/Clock.h"
#include "platform/core/Resources.h"
#include "platform/store/PrefsBackend.h"
#include "platform/store/SqlitePrefs.h"
#include "scenes/AutoplaySession.h"

int main(int argc, char** argv) {
    CommandLine options;
    if (auto exitCode = CommandLine::parse(argc, argv, options)) return *exitCode;
    // The game's content is read from the source tree it was built from, unless told otherwise.
    if (const char* assets = std::getenv("TALVORIN_ASSETS"); assets && *assets) Resources::setRoot(assets);

    std::unique_ptr<PrefsBackend> store;
    try {
        store = HeadlessRunner::openStore(options.dataDir);
    } catch (const StoreError& e) {
        std::fprintf(stderr, "talvorin: %s\n", e.what());
        return 2;
    }
    try {
        if (options.printSave) return HeadlessRunner::printSave(*store);
        if (options.autoplay) {
            AutoplaySession::Options play;
            play.map = options.map;
            play.level = options.level;
            play.difficulty = options.difficulty;
            play.seed = options.seed ? *options.seed : static_cast<uint64_t>(Clock::utcMillis());
            play.continueMode = options.continueMode == "ruby"    ? AutoPilot::Continue::Ruby
                                : options.continueMode == "video" ? AutoPilot::Continue::Video
                                                                  : AutoPilot::Continue::None;
            const AutoPilot::Result result = AutoplaySession::run(std::move(store), play);
            std::printf("%s\n", result.line().c_str());
            return result.outcome == "error" ? 3 : 0;
        }
        if (options.headless) return HeadlessRunner::run(options, std::move(store), true);
        Frontend::Options window;
        window.dataDir = options.dataDir;
        if (options.framesGiven) window.maxFrames = options.frames;
        return Frontend(window).run(std::move(store));
    } catch (const StoreError& e) {
        std::fprintf(stderr, "talvorin: %s\n", e.what());
        return 2;
    } catch (const ContentError& e) {
        std::fprintf(stderr, "talvorin: broken game content: %s\n", e.what());
        return 2;
    }
}
