#include <cstdio>

#include "app/CommandLine.h"
#include "app/HeadlessRunner.h"
#include "platform/core/Resources.h"
#include "platform/store/PrefsBackend.h"
#include "platform/store/SqlitePrefs.h"

int main(int argc, char** argv) {
    CommandLine options;
    if (auto exitCode = CommandLine::parse(argc, argv, options)) return *exitCode;

    std::unique_ptr<PrefsBackend> store;
    try {
        store = HeadlessRunner::openStore(options.dataDir);
    } catch (const StoreError& e) {
        std::fprintf(stderr, "talvorin: %s\n", e.what());
        return 2;
    }
    try {
        if (options.printSave) return HeadlessRunner::printSave(*store);
        // The window comes later; until then the game runs headless and reports the player.
        return HeadlessRunner::run(options, std::move(store), !options.headless);
    } catch (const StoreError& e) {
        std::fprintf(stderr, "talvorin: %s\n", e.what());
        return 2;
    } catch (const ContentError& e) {
        std::fprintf(stderr, "talvorin: broken game content: %s\n", e.what());
        return 2;
    }
}
