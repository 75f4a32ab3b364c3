#include <benchmark/benchmark.h>

#include "BenchGame.h"
#include "platform/core/SceneManager.h"
#include "platform/store/MemoryPrefs.h"

// The main menu built and its first frame stepped, on a started game: what every menu visit costs
// beyond the data holder's start-up (the screens' frames, badges and popups; a screen's content waits
// for its first opening). Each round also takes down the menu before it.
namespace {

void BM_MainMenuStart(benchmark::State& state) {
    BenchGame game(std::make_unique<MemoryPrefs>());
    for (auto _ : state) {
        SceneManager::loadScene("MainMenu");
        game.engine().stepFixed();
    }
}

} // namespace

BENCHMARK(BM_MainMenuStart)
    ->Name("BM_MainMenuStart")
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);
