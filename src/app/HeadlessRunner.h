#pragma once
#include <memory>

#include "app/CommandLine.h"

class PrefsBackend;

// Runs the game without a window: the first scene, the data holder's start-up, then the main menu.
class HeadlessRunner {
public:
    // Opens the store in the data folder; StoreError naming the path when it cannot.
    static std::unique_ptr<PrefsBackend> openStore(const std::filesystem::path& dataDir);
    static int printSave(PrefsBackend& store);
    static int run(const CommandLine& options, std::unique_ptr<PrefsBackend> store, bool describePlayer);
};
