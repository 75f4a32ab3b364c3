#pragma once
#include <filesystem>
#include <memory>

#include "platform/store/MemoryPrefs.h"

// The saves the level benchmarks start from, built in memory without playing.
class FixtureSave {
  public:
    // The tutorial behind it, so the level played is the real one; a level-1 hero with no gear.
    static std::unique_ptr<MemoryPrefs> veteran();
    // A hero far along: a high level, every slot filled with upgraded gear, skills learnt.
    static std::unique_ptr<MemoryPrefs> developedHero();
    // Every entry of `from`, into a fresh store of each kind.
    static std::unique_ptr<MemoryPrefs> inMemory(PrefsBackend& from);
    static void toSqlite(PrefsBackend& from, const std::filesystem::path& file);
};
