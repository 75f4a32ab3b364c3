#pragma once
#include <memory>

#include "app/CommandLine.h"

class DataFolderLock;
class PrefsBackend;

// Runs the game without a window: the first scene, the data holder's start-up, then the main menu.
class HeadlessRunner {
  public:
    // Takes the data folder for this game (making the folder); the lock is not held when another game
    // uses it. StoreError naming the path when the folder or its lock file cannot be made.
    static std::unique_ptr<DataFolderLock> lockDataFolder(const std::filesystem::path& dataDir);
    // Opens the store in the data folder; StoreError naming the path when it cannot.
    static std::unique_ptr<PrefsBackend> openStore(const std::filesystem::path& dataDir);
    // Opens the saved store only to read it: makes and writes nothing, needs no lock (a running game's save
    // can be read), and a folder with no save gives an empty store.
    static std::unique_ptr<PrefsBackend> openSavedStore(const std::filesystem::path& dataDir);
    // Every entry, one a line: key, type, value, split by tabs; control characters escaped.
    static int printSave(PrefsBackend& store);
    // Ends the process when done (ProcessExit::end): the store closed and the output flushed, the scenes
    // not taken apart; returns only in builds that keep the full teardown.
    static int run(const CommandLine& options, std::unique_ptr<PrefsBackend> store, bool describePlayer);
};
