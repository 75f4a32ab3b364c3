#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "BenchGame.h"
#include "JsonFilePrefs.h"
#include "model/holder/DataHolder.h"
#include "model/progression/Inventory.h"
#include "model/progression/ItemFactory.h"
#include "platform/store/SqlitePrefs.h"

namespace {

// One save of the Inventory record holding N main pieces (the first run's six, copied over with their
// own keys), on the SQLite store and on the rewrite-file baseline, unsynced (what the store promises:
// a save survives the game dying) and synced (it also survives power loss).
void saveInventory(benchmark::State& state, const char* name,
                   std::unique_ptr<PrefsBackend> (*open)(const std::filesystem::path&)) {
    const auto dir = BenchGame::freshDir(name);
    BenchGame game(open(dir / "prefs.db"));
    Inventory& inventory = *DataHolder::current()->inventory();
    const auto pieces = static_cast<std::size_t>(state.range(0));
    const std::vector<MainItemInven> starters = inventory.mainItems();
    inventory.removeAllMainItems();
    for (std::size_t i = 0; inventory.mainItems().size() < pieces; ++i) {
        MainItemInven piece = starters[i % starters.size()];
        piece.key = piece.code + "|bench" + std::to_string(i);
        inventory.addEntry(piece);
    }
    for (auto _ : state)
        inventory.save();
    state.counters["pieces"] = static_cast<double>(inventory.mainItems().size());
    std::filesystem::remove_all(dir);
}

std::unique_ptr<PrefsBackend> sqlite(const std::filesystem::path& f) {
    return std::make_unique<SqlitePrefs>(f);
}
std::unique_ptr<PrefsBackend> rewrite(const std::filesystem::path& f) {
    return std::make_unique<JsonFilePrefs>(f, false);
}
std::unique_ptr<PrefsBackend> rewriteSynced(const std::filesystem::path& f) {
    return std::make_unique<JsonFilePrefs>(f, true);
}

const bool registered = [] {
    const std::pair<const char*, std::unique_ptr<PrefsBackend> (*)(const std::filesystem::path&)> stores[] = {
        {"sqlite", sqlite}, {"rewrite_file", rewrite}, {"rewrite_file_fsync", rewriteSynced}};
    for (const auto& [name, open] : stores)
        benchmark::RegisterBenchmark((std::string("BM_SaveRecord/inventory/") + name).c_str(), saveInventory,
                                     name, open)
            ->ArgName("pieces")
            ->Arg(6)
            ->Arg(100)
            ->Arg(1000)
            ->Unit(benchmark::kMicrosecond)
            ->UseRealTime()
            ->Repetitions(5)
            ->ReportAggregatesOnly(true);
    return true;
}();

} // namespace
