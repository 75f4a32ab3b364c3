/*
 * Builds saves as in-memory stores and copies them entry by entry between kinds of store, leaving
 * the source unchanged.
 */
#include "FixtureSave.h"

#include "BenchGame.h"
#include "model/holder/DataHolder.h"
#include "model/progression/PlayerData.h"
#include "platform/store/PlayerPrefs.h"
#include "platform/store/SqlitePrefs.h"

std::unique_ptr<MemoryPrefs> FixtureSave::veteran() {
    auto store = std::make_unique<MemoryPrefs>();
    store->set("theFirstGamePlay", PrefValue::ofInt(1));
    return store;
}

std::unique_ptr<MemoryPrefs> FixtureSave::developedHero() {
    BenchGame game(veteran());
    PlayerData& player = *DataHolder::current()->playerData();
    player.loadFromJson(R"({"level":90})");
    player.reCalStat();
    player.save();
    auto store = std::make_unique<MemoryPrefs>();
    // Copied while the game still runs, because its own store was moved into the engine. Saving
    // first puts the new level and recalculated stats among these entries.
    for (const auto& [key, value] : PlayerPrefs::entries())
        store->set(key, value);
    return store;
}

std::unique_ptr<MemoryPrefs> FixtureSave::inMemory(PrefsBackend& from) {
    auto store = std::make_unique<MemoryPrefs>();
    for (const auto& [key, value] : from.all())
        store->set(key, value);
    return store;
}

// The store is closed on return, so the caller can then copy the file or open it afresh.
void FixtureSave::toSqlite(PrefsBackend& from, const std::filesystem::path& file) {
    SqlitePrefs store(file);
    for (const auto& [key, value] : from.all())
        store.set(key, value);
}
