#include <benchmark/benchmark.h>

#include "data/DataHolder.h"
#include "data/GameSave.h"
#include "enemies/Coin.h"
#include "enemies/Enemies.h"
#include "enemies/ListCoins.h"
#include "level/AutoPilot.h"
#include "level/GameManager.h"
#include "level/Hero.h"
#include "level/PetAnimation.h"
#include "platform/core/Clock.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/SceneManager.h"
#include "platform/store/MemoryPrefs.h"
#include "scenes/AutoplaySession.h"
#include "scenes/GameScenes.h"
#include "scenes/GameStatics.h"

namespace {

// A save whose tutorial is behind it, so the level played is the real one.
std::unique_ptr<MemoryPrefs> veteranSave() {
    auto store = std::make_unique<MemoryPrefs>();
    store->set("theFirstGamePlay", PrefValue::ofInt(1));
    return store;
}

struct QuietLog {
    QuietLog() {
        Clock::setFixedLocal({2026, 3, 10, 12, 0, 0});
        Log::setSink([](Log::Level, const std::string&) {});
    }
    ~QuietLog() { Log::setSink(nullptr); }
};

// A whole level, from its first frame to the result screen, played by the pilot at fixed 1/60 s
// steps; "x_realtime" is game seconds played per second of wall time.
void BM_LevelSimulation(benchmark::State& state) {
    QuietLog quiet;
    double gameSeconds = 0.0;
    uint64_t seed = 1;
    for (auto _ : state) {
        state.PauseTiming();
        AutoplaySession::Options options;
        options.seed = seed++;
        std::unique_ptr<Engine> engine = AutoplaySession::openLevel(veteranSave(), options);
        state.ResumeTiming();
        AutoPilot pilot;
        const AutoPilot::Result result = pilot.play(*engine);
        state.PauseTiming();
        engine.reset();
        state.ResumeTiming();
        if (result.outcome != "win") state.SkipWithError(result.line().c_str());
        gameSeconds += static_cast<double>(result.frames) / 60.0;
    }
    state.counters["x_realtime"] = benchmark::Counter(gameSeconds, benchmark::Counter::kIsRate);
    state.counters["game_s"] = benchmark::Counter(gameSeconds, benchmark::Counter::kAvgIterations);
}

// Puts up to seven enemies of the level's waves into play around the hero, as the doors would.
void releaseSeven(GameManager& gm) {
    const float heroX = gm.hero->transform().position().x;
    float offset = -3.0f;
    for (auto* list : {&gm.enemiesTurn1, &gm.enemiesTurn2, &gm.enemiesTurn3}) {
        while (!list->empty() && gm.enemiesPlaying.size() < 7) {
            Enemies* enemy = list->back();
            list->pop_back();
            enemy->gameObject().transform().setPosition({heroX + offset, enemy->posYBefore, 0.0f});
            offset += 1.0f;
            enemy->gameObject().setActive(true);
            enemy->resetObjStart();
            gm.enemiesPlaying.push_back(enemy);
        }
    }
}

// Keeps the scene busy: nobody dies, every coin is in the air or on the floor, the pet is sweeping.
void keepBusy(GameManager& gm) {
    gm.hero->HP = 1 << 30;
    for (Enemies* enemy : gm.enemiesPlaying) enemy->HP = 1 << 30;
    if (ListCoins::ins)
        for (Coin* coin : ListCoins::ins->coins) coin->showCoin(gm.hero->transform().position() + Vec3{0, 1, 0});
    if (gm._petAnim && !gm._petAnim->busy()) gm._petAnim->playAnimationAttack();
}

// One frame of a crowded fight: seven enemies fighting the hero, forty coins and the pet's sweep.
void BM_BusyFrame(benchmark::State& state) {
    QuietLog quiet;
    EngineOptions engineOptions;
    engineOptions.prefs = veteranSave();
    engineOptions.resetStatics = GameStatics::resetHooks();
    Engine engine(std::move(engineOptions));
    GameScenes::registerAll();
    SceneManager::loadScene(GameScenes::startScene);
    engine.stepFixed();
    engine.stepFixed();
    AutoPilot::openLevel(2, 20, 2);
    engine.advance(3.0f); // the opening routine
    GameManager& gm = *GameManager::Instance;
    gm.startGame();
    releaseSeven(gm);
    keepBusy(gm);
    engine.advance(0.5f);
    if (gm.enemiesPlaying.size() < 7) state.SkipWithError("fewer than seven enemies in play");
    int frame = 0;
    for (auto _ : state) {
        if (++frame % 60 == 0) {
            state.PauseTiming();
            keepBusy(gm);
            state.ResumeTiming();
        }
        engine.stepFixed();
    }
    state.counters["enemies"] = static_cast<double>(gm.enemiesPlaying.size());
}

} // namespace

BENCHMARK(BM_LevelSimulation)->Unit(benchmark::kMillisecond)->Repetitions(3)->ReportAggregatesOnly(true);
BENCHMARK(BM_BusyFrame)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);
