#include <benchmark/benchmark.h>

#include "BenchGame.h"
#include "platform/store/SqlitePrefs.h"

// These time the data holder's start-up inside a running process: the store opened, the engine and its
// first scene built, every record read or created, the engine torn down and the store closed. They leave
// out what the whole process adds (loading the program and its libraries, the command line, the first
// frame that builds the main menu); scripts/bench-startup times that.
namespace {

// The data holder's start-up on an empty store: every record created and written.
void BM_DataHolderStartup_first_run(benchmark::State& state) {
    const auto dir = BenchGame::freshDir("first");
    for (auto _ : state) {
        state.PauseTiming();
        std::filesystem::remove_all(dir);
        std::filesystem::create_directories(dir);
        state.ResumeTiming();
        BenchGame game(std::make_unique<SqlitePrefs>(dir / "prefs.db"));
        benchmark::DoNotOptimize(&game);
    }
    std::filesystem::remove_all(dir);
}

// The same on a filled store: every record read back; the levels wait until they are first asked for.
void BM_DataHolderStartup_later_run(benchmark::State& state) {
    const auto dir = BenchGame::freshDir("later");
    { BenchGame fill(std::make_unique<SqlitePrefs>(dir / "prefs.db")); }
    for (auto _ : state) {
        BenchGame game(std::make_unique<SqlitePrefs>(dir / "prefs.db"));
        benchmark::DoNotOptimize(&game);
    }
    std::filesystem::remove_all(dir);
}

} // namespace

BENCHMARK(BM_DataHolderStartup_first_run)
    ->Name("BM_DataHolderStartup/first_run")
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);
BENCHMARK(BM_DataHolderStartup_later_run)
    ->Name("BM_DataHolderStartup/later_run")
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);
