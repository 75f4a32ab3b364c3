#include <benchmark/benchmark.h>

#include "BenchGame.h"
#include "JsonFilePrefs.h"
#include "data/DataHolder.h"
#include "platform/store/SqlitePrefs.h"
#include "progression/PlayerData.h"

namespace {

// Saving the first-run player record, the most frequent write of the game.
template <class Store> void saveRecord(benchmark::State& state, const char* name) {
    const auto dir = BenchGame::freshDir(name);
    BenchGame game(std::make_unique<Store>(dir / "prefs.db"));
    PlayerData& player = *DataHolder::Instance()->playerData;
    for (auto _ : state) player.save();
    std::filesystem::remove_all(dir);
}

void BM_SaveRecord_sqlite(benchmark::State& state) { saveRecord<SqlitePrefs>(state, "sqlite"); }
void BM_SaveRecord_rewrite_file(benchmark::State& state) { saveRecord<JsonFilePrefs>(state, "rewrite"); }

} // namespace

BENCHMARK(BM_SaveRecord_sqlite)->Name("BM_SaveRecord/sqlite")->Unit(benchmark::kMicrosecond)->Repetitions(5)
    ->ReportAggregatesOnly(true);
BENCHMARK(BM_SaveRecord_rewrite_file)->Name("BM_SaveRecord/rewrite_file")->Unit(benchmark::kMicrosecond)
    ->Repetitions(5)->ReportAggregatesOnly(true);
