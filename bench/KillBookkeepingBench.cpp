#include <benchmark/benchmark.h>

#include "BenchGame.h"
#include "model/holder/DataHolder.h"
#include "model/progression/AchievementData.h"
#include "model/progression/MissionData.h"
#include "model/progression/PlayerData.h"
#include "platform/store/PrefsTransaction.h"
#include "platform/store/SqlitePrefs.h"

namespace {

// The record work of one ordinary enemy kill: each record saved as it changes, the kill one transaction.
void BM_KillBookkeeping(benchmark::State& state) {
    const auto dir = BenchGame::freshDir("kill");
    BenchGame game(std::make_unique<SqlitePrefs>(dir / "prefs.db"));
    DataHolder& holder = *DataHolder::current();
    for (auto _ : state) {
        PrefsTransaction kill;
        holder.playerData()->addExp(12);
        holder.playerData()->addTotalKillMons(1);
        holder.missionData()->addDone("KILL-MONS");
        holder.achievementData()->addDone("KILL-MONSTER");
    }
    std::filesystem::remove_all(dir);
}

} // namespace

BENCHMARK(BM_KillBookkeeping)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);
