// A game session for the crash test: the real start-up (a first start, or a start on a given day), then
// rounds of a won level's payout, a sale, an upgrade and the experience that raises levels. It kills
// itself just before the n-th write to the store, so the kill lands inside any of these actions.
//
// talvorin_crash_driver <assets> <data dir> <day 0..27> <kill at write n, 0: never> <seed>
// On a clean run it prints the number of writes it made.

#include <cstdio>
#include <cstdlib>
#include <filesystem>

#include "crash/CrashSession.h"
#include "crash/KillSwitchPrefs.h"
#include "model/holder/DataHolder.h"
#include "model/items/MainItemType.h"
#include "model/progression/Inventory.h"
#include "model/progression/ItemFactory.h"
#include "model/progression/PlayerData.h"
#include "platform/core/Clock.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Resources.h"
#include "platform/core/SceneManager.h"
#include "platform/store/SqlitePrefs.h"
#include "play/run/LevelRun.h"
#include "ui/result/GameResult.h"
#include "ui/scenes/GameScenes.h"

namespace {

static_assert(CrashSession::levelStarBonus == ResultPayout::starBonus[1]);

void winALevel(Engine& engine, DataHolder& holder) {
    auto run = std::make_shared<LevelRun>();
    run->setEarnedCoin(CrashSession::levelGold);
    run->setEarnedRuby(CrashSession::levelRuby);
    run->setEarnedExp(CrashSession::levelExp);
    run->addMaterial(1, CrashSession::levelMaterial);
    run->setLevelName("1-1");
    // Earned while playing; stored with the payout's first save.
    holder.playerData()->addExp(CrashSession::levelExp);
    GameObject& screen = SceneManager::createObject("Result");
    GameResult& result = screen.addComponent<GameResult>();
    result.attachRun(run);
    result.show(true);
    GameObject::destroy(screen);
    engine.stepFixed();
}

void sellOneUnit(DataHolder& holder) {
    if (holder.inventory()->resourceItems().empty()) return;
    const ResourceItemInven& stack = holder.inventory()->resourceItems().back();
    if (!holder.inventory()->sellAItem(ItemFactory::makeASellRes(stack.key, stack.code, 1)))
        Log::warning("crash driver: the held stack could not be sold");
}

// Round by round the armor, shoes, pants and gloves, so that attempts go on for many starts.
void upgradeAPiece(DataHolder& holder, int round) {
    static constexpr MainItemType kinds[] = {MainItemType::ARMOR, MainItemType::SHOE, MainItemType::PANTS,
                                             MainItemType::GLOVER};
    MainItemInven* piece = holder.playerData()->getItemByType(kinds[round % 4]);
    if (!piece) return;
    // A lost attempt pays the price and keeps the level; either way the run goes on.
    (void)piece->upgradeRuby();
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 6) {
        std::fprintf(stderr, "usage: %s <assets> <data dir> <day> <kill at> <seed>\n", argv[0]);
        return 2;
    }
    Resources::setRoot(argv[1]);
    const std::filesystem::path dataDir = argv[2];
    const int day = std::atoi(argv[3]);
    const int64_t killAt = std::atoll(argv[4]);
    const uint64_t seed = std::strtoull(argv[5], nullptr, 10);
    if (day < 0 || day > 27) return 2;
    std::filesystem::create_directories(dataDir);
    Clock::setFixedLocal({2026, 2, 1 + day, 9, 0, 0});

    auto store =
        std::make_unique<KillSwitchPrefs>(std::make_unique<SqlitePrefs>(dataDir / "prefs.db"), killAt);
    KillSwitchPrefs& counter = *store;
    EngineOptions options;
    options.seed = seed;
    options.prefs = std::move(store);
    const auto engine = GameScenes::start(std::move(options), GameScenes::framesToMenu);
    DataHolder* holder = DataHolder::current();
    if (!holder) return 3;

    for (int round = 0; round < CrashSession::rounds; ++round) {
        winALevel(*engine, *holder);
        sellOneUnit(*holder);
        upgradeAPiece(*holder, round);
    }
    std::printf("%lld\n", static_cast<long long>(counter.writes()));
    return 0;
}
