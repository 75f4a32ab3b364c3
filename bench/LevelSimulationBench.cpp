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
#include "ui/scenes/GameScenes.h"

namespace {

struct LevelCase {
    int map, level, difficulty;
    bool developed;
};

void finish(benchmark::State& state, double gameSeconds, double wallSeconds) {
    state.counters["x_realtime"] = wallSeconds > 0.0 ? gameSeconds / wallSeconds : 0.0;
    state.counters["game_s"] = benchmark::Counter(gameSeconds, benchmark::Counter::kAvgIterations);
}

// Level after level as a player plays them: the game and its store opened once, outside the timing;
// each iteration is what one level costs in the running game: the scene change from the menu, the
// level's opening, the pilot's fixed 1/60 s frames to the result, the way home to the menu, every
// save committed to the store as it happens. "x_realtime" is the level's game seconds (the way home
// not counted) per second of wall time.
void levelSession(benchmark::State& state, LevelCase c, bool sqlite) {
    QuietLog quiet;
    std::unique_ptr<MemoryPrefs> fixture =
        c.developed ? FixtureSave::developedHero() : FixtureSave::veteran();
    const auto dir = BenchGame::freshDir("level");
    const auto file = dir / "prefs.db";
    std::unique_ptr<PrefsBackend> store;
    if (sqlite) {
        FixtureSave::toSqlite(*fixture, file);
        store = std::make_unique<SqlitePrefs>(file);
    } else {
        store = FixtureSave::inMemory(*fixture);
    }
    EngineOptions options;
    options.seed = 1;
    options.prefs = std::move(store);
    std::unique_ptr<Engine> engine = GameScenes::start(std::move(options), GameScenes::framesToMenu);
    double gameSeconds = 0.0;
    double wallSeconds = 0.0;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        AutoPilot::openLevel(c.map, c.level, c.difficulty);
        AutoPilot pilot;
        const AutoPilot::Result result = pilot.play(*engine);
        AutoPilot home;
        const bool atMenu = home.leaveToMenu(*engine);
        wallSeconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        if (result.outcome != "win") {
            state.SkipWithError(("the pilot did not win: " + result.line()).c_str());
            break;
        }
        if (!atMenu) {
            state.SkipWithError("the result screen never led home");
            break;
        }
        gameSeconds += static_cast<double>(result.frames) / 60.0;
    }
    finish(state, gameSeconds, wallSeconds);
    engine.reset();
    std::filesystem::remove_all(dir);
}

// A whole level as `talvorin --autoplay` plays it: the store opened, the start-up, the level's opening,
// the pilot's frames to the result screen, the engine and the store closed. Only copying the fixture
// save into place is left out.
void levelProcess(benchmark::State& state, LevelCase c) {
    QuietLog quiet;
    std::unique_ptr<MemoryPrefs> fixture =
        c.developed ? FixtureSave::developedHero() : FixtureSave::veteran();
    const auto dir = BenchGame::freshDir("level");
    const auto master = dir / "fixture.db";
    const auto file = dir / "prefs.db";
    FixtureSave::toSqlite(*fixture, master);
    double gameSeconds = 0.0;
    double wallSeconds = 0.0;
    uint64_t seed = 1;
    for (auto _ : state) {
        state.PauseTiming();
        for (const char* suffix : {"", "-wal", "-shm"})
            std::filesystem::remove(file.string() + suffix);
        std::filesystem::copy_file(master, file);
        AutoplaySession::Options options;
        options.map = c.map;
        options.level = c.level;
        options.difficulty = c.difficulty;
        options.seed = seed++;
        state.ResumeTiming();
        const auto start = std::chrono::steady_clock::now();
        std::unique_ptr<Engine> engine =
            AutoplaySession::openLevel(std::make_unique<SqlitePrefs>(file), options);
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
    finish(state, gameSeconds, wallSeconds);
    std::filesystem::remove_all(dir);
}

constexpr LevelCase easy{1, 1, 0, false};
constexpr LevelCase heavy{2, 20, 2, true};

// Rows per level: the running game on the real SQLite store on a temporary folder, the same on the
// memory store, and one whole process per level on SQLite.
const bool registered = [] {
    const std::pair<const char*, LevelCase> levels[] = {{"1-1_easy", easy}, {"2-20_hard", heavy}};
    for (const auto& [name, c] : levels) {
        const std::string prefix = std::string("BM_LevelSimulation/") + name;
        for (const bool sqlite : {true, false})
            benchmark::RegisterBenchmark((prefix + (sqlite ? "/sqlite" : "/memory")).c_str(), levelSession, c,
                                         sqlite)
                ->Unit(benchmark::kMillisecond)
                ->UseRealTime()
                ->Repetitions(5)
                ->ReportAggregatesOnly(true);
        benchmark::RegisterBenchmark((prefix + "/sqlite_process").c_str(), levelProcess, c)
            ->Unit(benchmark::kMillisecond)
            ->UseRealTime()
            ->Repetitions(5)
            ->ReportAggregatesOnly(true);
    }
    return true;
}();

} // namespace
