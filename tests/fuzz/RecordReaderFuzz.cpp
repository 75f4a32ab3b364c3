// Stored player records as the game reads them at start-up: any text under "PlayerData" is read over a
// started game's player, which then goes on to be shown, gain experience and gold, and be saved again.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <utility>

#include "model/holder/DataHolder.h"
#include "model/progression/PlayerData.h"
#include "platform/core/Clock.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/store/KeptCopy.h"
#include "platform/store/MemoryPrefs.h"
#include "platform/store/PlayerPrefs.h"
#include "platform/store/RecordJson.h"
#include "ui/scenes/GameScenes.h"

namespace {

PlayerData firstRun; // the started game's player, to start every input from

void check(bool holds) {
    if (!holds) __builtin_trap();
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    Log::setSink([](Log::Level, const std::string&) {});
    Clock::setFixedLocal({2026, 3, 10, 12, 0, 0});
    EngineOptions options;
    options.prefs = std::make_unique<MemoryPrefs>();
    // Never destroyed: at exit it would stop its sounds through statics that are already gone. No frame
    // is stepped, so the menu, whose badges and counters would redraw on every change, never opens.
    GameScenes::start(std::move(options)).release();
    firstRun = *DataHolder::current()->playerData();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    PlayerData& player = *DataHolder::current()->playerData();
    player = firstRun;
    PlayerPrefs::setString("PlayerData", text);
    player.loadFromPref();

    // Read values reaching arithmetic and lookups.
    check(player.level() >= 0 && player.level() <= PlayerData::maxLevel);
    check(player.shownLevel() == player.level() + 1);
    (void)player.getExpPercent();
    (void)player.getExpString();
    (void)player.getGoldString();
    (void)player.getCurrentVip();
    (void)player.haveRewardIAPStack();
    (void)player.getFirstLockGift();
    (void)player.canShowRate();
    player.addExp(1);
    check(player.level() >= 0 && player.level() <= PlayerData::maxLevel);
    (void)player.spendGold(1000);
    player.reCalStat();

    // What was saved reads back to the same record, and saves the same again.
    const std::string saved = PlayerPrefs::getString("PlayerData");
    RecordJson::Parsed parsed = RecordJson::parseObject(saved);
    check(parsed.error.empty());
    PlayerData again = firstRun;
    RecordJson::read(again, parsed.value);
    check(RecordJson::write(again) == saved);

    // Texts kept aside pile up otherwise; each input starts from the same store.
    for (const auto& entry : PlayerPrefs::entries())
        if (KeptCopy::numberOf("PlayerData", entry.first) > 0) PlayerPrefs::deleteKey(entry.first);
    return 0;
}
