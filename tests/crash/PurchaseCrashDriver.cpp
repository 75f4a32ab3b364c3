// The game asked to pay a purchase and killed on its way: the real start-up, then (mode "buy") the first
// ruby pack bought through the simulated store and confirmed. It kills itself just before the n-th write
// to the store. Mode "start" only starts the game (paying what an earlier run left unpaid) and prints what
// the player holds.
//
// talvorin_purchase_crash_driver <assets> <data dir> <buy|start> <kill at write n, 0: never>
// Prints "start=<writes of the start-up> writes=<all writes> ruby=<r> total=<t> marker=<0|1>".

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "crash/KillSwitchPrefs.h"
#include "model/holder/DataHolder.h"
#include "model/progression/PlayerData.h"
#include "model/shop/IAPBuy.h"
#include "model/shop/ShopDefine.h"
#include "platform/core/Clock.h"
#include "platform/core/Engine.h"
#include "platform/core/Resources.h"
#include "platform/services/PurchaseServices.h"
#include "platform/services/SimulatedPurchaseService.h"
#include "platform/store/PlayerPrefs.h"
#include "platform/store/SqlitePrefs.h"
#include "ui/scenes/GameScenes.h"

int main(int argc, char** argv) {
    if (argc != 5) {
        std::fprintf(stderr, "usage: %s <assets> <data dir> <buy|start> <kill at>\n", argv[0]);
        return 2;
    }
    Resources::setRoot(argv[1]);
    const std::filesystem::path dataDir = argv[2];
    const std::string mode = argv[3];
    const int64_t killAt = std::atoll(argv[4]);
    std::filesystem::create_directories(dataDir);
    Clock::setFixedLocal({2026, 2, 1, 9, 0, 0});

    auto store =
        std::make_unique<KillSwitchPrefs>(std::make_unique<SqlitePrefs>(dataDir / "prefs.db"), killAt);
    KillSwitchPrefs& counter = *store;
    EngineOptions options;
    options.seed = 1;
    options.prefs = std::move(store);
    const auto engine = GameScenes::start(std::move(options), GameScenes::framesToMenu + 2);
    DataHolder* holder = DataHolder::current();
    Shop::IAPBuy* iap = Shop::IAPBuy::current();
    if (!holder || !iap || holder->shopDefine()->rubys.empty()) return 3;
    const int64_t startWrites = counter.writes();
    const Shop::SingleItem& pack = holder->shopDefine()->rubys.front();
    if (mode == "buy") {
        if (static_cast<Shop::IAPBuy::BuyStart>(pack.buy()) != Shop::IAPBuy::BuyStart::Asked) return 4;
        PurchaseServices::simulated()->confirm();
        engine->stepFixed();
    }
    std::printf("start=%lld writes=%lld ruby=%d total=%g marker=%d\n", static_cast<long long>(startWrites),
                static_cast<long long>(counter.writes()), holder->playerData()->ruby(),
                static_cast<double>(holder->playerData()->totalIapPurchased()),
                PlayerPrefs::getInt("bought" + pack.code, 0));
    return 0;
}
