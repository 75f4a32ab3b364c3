#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>
#include <memory>
#include <string>
#include <utility>

#include "BenchGame.h"
#include "FixtureSave.h"
#include "QuietLog.h"
#include "platform/core/Engine.h"
#include "platform/store/SqlitePrefs.h"
#include "ui/autopilot/AutoPilot.h"
#include "ui/scenes/AutoplaySession.h"

namespace {

struct LevelCase {
    int map, level, difficulty;
    bool developed;
};

// A whole level as `talvorin --autoplay` plays it: the store opened, the start-up, the level's opening,
// the pilot's fixed 1/60 s frames to the result screen, the engine closed. Only copying the fixture
// save into place is left out. "x_realtime" is game seconds played per second of wall time.
void levelSimulation(benchmark::State& state, LevelCase c, bool sqlite) {
    QuietLog quiet;
    std::unique_ptr<MemoryPrefs> fixture =
        c.developed ? FixtureSave::developedHero() : FixtureSave::veteran();
    const auto dir = BenchGame::freshDir("level");
    const auto master = dir / "fixture.db";
    const auto file = dir / "prefs.db";
    if (sqlite) FixtureSave::toSqlite(*fixture, master);
    double gameSeconds = 0.0;
    double wallSeconds = 0.0;
    uint64_t seed = 1;
    for (auto _ : state) {
        state.PauseTiming();
        std::unique_ptr<PrefsBackend> store;
        if (sqlite) {
            for (const char* suffix : {"", "-wal", "-shm"})
                std::filesystem::remove(file.string() + suffix);
            std::filesystem::copy_file(master, file);
        } else {
            store = FixtureSave::inMemory(*fixture);
        }
        AutoplaySession::Options options;
        options.map = c.map;
        options.level = c.level;
        options.difficulty = c.difficulty;
        options.seed = seed++;
        state.ResumeTiming();
        const auto start = std::chrono::steady_clock::now();
        if (sqlite) store = std::make_unique<SqlitePrefs>(file);
        std::unique_ptr<Engine> engine = AutoplaySession::openLevel(std::move(store), options);
        AutoPilot pilot;
        const AutoPilot::Result result = pilot.play(*engine);
        engine.reset();
        wallSeconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        if (result.outcome != "win") {
            state.SkipWithError(("the pilot did not win: " + result.line()).c_str());
            break;
        }
        gameSeconds += static_cast<double>(result.frames) / 60.0;
    }
    state.counters["x_realtime"] = wallSeconds > 0.0 ? gameSeconds / wallSeconds : 0.0;
    state.counters["game_s"] = benchmark::Counter(gameSeconds, benchmark::Counter::kAvgIterations);
    std::filesystem::remove_all(dir);
}

constexpr LevelCase easy{1, 1, 0, false};
constexpr LevelCase heavy{2, 20, 2, true};

// Rows per level and store: the real SQLite store on a temporary folder, and the memory store.
const bool registered = [] {
    const std::pair<const char*, LevelCase> levels[] = {{"1-1_easy", easy}, {"2-20_hard", heavy}};
    for (const auto& [name, c] : levels)
        for (const bool sqlite : {true, false})
            benchmark::RegisterBenchmark(
                (std::string("BM_LevelSimulation/") + name + (sqlite ? "/sqlite" : "/memory")).c_str(),
                levelSimulation, c, sqlite)
                ->Unit(benchmark::kMillisecond)
                ->UseRealTime()
                ->Repetitions(5)
                ->ReportAggregatesOnly(true);
    return true;
}();

} // namespace
