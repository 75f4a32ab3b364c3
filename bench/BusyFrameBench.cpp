#include <benchmark/benchmark.h>

#include "BusyLevel.h"
#include "QuietLog.h"

namespace {

// One frame of a crowded fight: N enemies in play around the hero, forty coins and the pet's sweep.
void BM_BusyFrame(benchmark::State& state) {
    QuietLog quiet;
    const int wanted = static_cast<int>(state.range(0));
    BusyLevel level(wanted);
    if (level.inPlay() < wanted) state.SkipWithError("fewer enemies in play than asked for");
    int frame = 0;
    for (auto _ : state) {
        if (++frame % 60 == 0) {
            state.PauseTiming();
            level.keepBusy();
            state.ResumeTiming();
        }
        level.engine().stepFixed();
    }
    state.counters["enemies"] = level.inPlay();
}

} // namespace

BENCHMARK(BM_BusyFrame)
    ->ArgName("enemies")
    ->Arg(7)
    ->Arg(50)
    ->Arg(200)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);
