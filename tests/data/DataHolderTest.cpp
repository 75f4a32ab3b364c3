#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <unistd.h>

#include "model/holder/DataHolder.h"
#include "model/level/LevelData.h"
#include "model/progression/Inventory.h"
#include "model/progression/PlayerData.h"
#include "platform/core/Engine.h"
#include "platform/core/SceneManager.h"
#include "platform/input/Input.h"
#include "platform/store/MemoryPrefs.h"
#include "platform/store/PlayerPrefs.h"
#include "platform/store/SqlitePrefs.h"
#include "support/StoredKeys.h"
#include "support/TestEngine.h"
#include "ui/scenes/GameScenes.h"
#include "ui/scenes/GameStatics.h"

namespace {

const auto& recordKeys = stored_keys::records;
const auto& dailyKeys = stored_keys::daily;

TEST(DataHolderTest, FirstRunStoresEveryRecordUnderItsOwnKey) {
    TestEngine t;
    EXPECT_TRUE(DataHolder::loadedPref());
    for (const char* key : recordKeys) {
        EXPECT_TRUE(PlayerPrefs::hasKey(key)) << key;
        EXPECT_FALSE(PlayerPrefs::getString(key).empty()) << key;
    }
    ASSERT_EQ(t.holder().levelDatas().size(), 40u);
    for (const auto& level : t.holder().levelDatas())
        EXPECT_TRUE(PlayerPrefs::hasKey("LevelData" + level->code));
    EXPECT_TRUE(PlayerPrefs::hasKey("LevelData1-1"));
    EXPECT_TRUE(PlayerPrefs::hasKey("LevelData2-20"));
    // All four daily actions ran and stored today.
    for (const char* key : dailyKeys)
        EXPECT_EQ(PlayerPrefs::getString(key), "03/10/2026") << key;
    // Stats come from level 0 and the starting equipment.
    const PlayerData& p = *t.holder().playerData();
    EXPECT_EQ(p.level(), 0);
    EXPECT_GT(p.hp(), 0);
    EXPECT_GT(p.atk(), 0);
    EXPECT_EQ(p.armorSlot(), "ARMOR-TITAN-WHITE|1");
    EXPECT_EQ(p.firstDate(), "03/10/2026");
    // The first-run record text is the saved one.
    EXPECT_EQ(PlayerPrefs::getString("PlayerData"), t.holder().playerData()->toJson());
    // The data holder survives the scene change to the main menu.
    EXPECT_EQ(SceneManager::activeScene().name(), "MainMenu");
}

TEST(DataHolderTest, SecondStartSameDayRunsNoDailyActionAndKeepsRecords) {
    auto prefs = std::make_shared<MemoryPrefs>();
    std::string playerText;
    {
        TestEngine first(TestEngine::Options{.prefs = prefs});
        first.holder().playerData()->addGold(250);
        playerText = PlayerPrefs::getString("PlayerData");
    }
    const std::string missionsBefore = prefs->get("MissionData")->stringValue;
    const std::string videoBefore = prefs->get("VideoGiftData")->stringValue;
    TestEngine second(TestEngine::Options{.localTime = {2026, 3, 10, 23, 59, 0}, .prefs = prefs});
    EXPECT_EQ(second.holder().playerData()->gold(), 1250);
    EXPECT_EQ(PlayerPrefs::getString("PlayerData"), playerText); // recomputed stats are the same
    EXPECT_EQ(PlayerPrefs::getString("MissionData"), missionsBefore);
    EXPECT_EQ(PlayerPrefs::getString("VideoGiftData"), videoBefore);
    for (const char* key : dailyKeys)
        EXPECT_EQ(PlayerPrefs::getString(key), "03/10/2026") << key;
}

TEST(DataHolderTest, AnotherDayForwardOrBackRunsEveryDailyActionOnce) {
    for (DateTime day : {DateTime{2026, 3, 11, 0, 0, 1}, DateTime{2026, 3, 9, 12, 0, 0}}) {
        auto prefs = std::make_shared<MemoryPrefs>();
        { TestEngine first(TestEngine::Options{.prefs = prefs}); }
        TestEngine later(TestEngine::Options{.localTime = day, .prefs = prefs});
        const std::string today = day.day == 11 ? "03/11/2026" : "03/09/2026";
        for (const char* key : dailyKeys)
            EXPECT_EQ(PlayerPrefs::getString(key), today) << key;
        // The next daily login gift opened: day 2 as well as day 1.
        const auto& gifts = later.holder().playerData()->dailyGift();
        EXPECT_EQ(std::count(gifts.begin(), gifts.end(), -1), 26) << today;
    }
}

TEST(DataHolderTest, EmptyOrOlderStoredTextsAndMissingLevelRecords) {
    auto prefs = std::make_shared<MemoryPrefs>();
    { TestEngine first(TestEngine::Options{.prefs = prefs}); }
    // "" behaves like a missing key; an old PlayerData lacks newer fields; one level record is gone.
    prefs->set("Inventory", PrefValue::ofString(""));
    prefs->set("PlayerData", PrefValue::ofString(R"({"name":"Old","gold":77,"level":3})"));
    const std::string level2 = prefs->get("LevelData1-2")->stringValue;
    prefs->remove("LevelData1-1");
    TestEngine t(TestEngine::Options{.prefs = prefs});
    const PlayerData& p = *t.holder().playerData();
    EXPECT_EQ(p.name(), "Old");
    EXPECT_EQ(p.gold(), 77);
    EXPECT_EQ(p.level(), 3);
    EXPECT_EQ(p.ruby(), 0) << "initFirstTime must not run when a stored text exists";
    EXPECT_EQ(p.armorSlot(), "EMPTY");
    EXPECT_FALSE(PlayerPrefs::getString("Inventory").empty());
    EXPECT_TRUE(PlayerPrefs::hasKey("LevelData1-1"));
    EXPECT_EQ(PlayerPrefs::getString("LevelData1-2"), level2);
}

TEST(DataHolderTest, UnreadableRecordIsKeptAsideAndStartedOver) {
    const std::vector<std::string> broken = {
        "garbage",
        R"({"gold":12)",
        "[1,2,3]",
        std::string(80, '[') + std::string(80, ']'),
        "{\"name\":\"" + std::string((1 << 20) + 1, 'x') + "\"}",
    };
    for (const std::string& text : broken) {
        auto prefs = std::make_shared<MemoryPrefs>();
        prefs->set("PlayerData", PrefValue::ofString(text));
        prefs->set("PlayerData.corrupt", PrefValue::ofString("an older one"));
        TestEngine t(TestEngine::Options{.prefs = prefs});
        EXPECT_EQ(PlayerPrefs::getString("PlayerData.corrupt"), "an older one");
        EXPECT_EQ(PlayerPrefs::getString("PlayerData.corrupt.2"), text);
        EXPECT_EQ(t.holder().playerData()->gold(), 1000);
        EXPECT_EQ(PlayerPrefs::getString("PlayerData"), t.holder().playerData()->toJson());
        bool named = false;
        for (const auto& line : t.logLines())
            named |= line.find("PlayerData") != std::string::npos;
        EXPECT_TRUE(named) << text.substr(0, 20);
    }
}

TEST(DataHolderTest, ProgressPersistsAcrossTwoEnginesOnOneSqliteFile) {
    auto dir = std::filesystem::temp_directory_path() / ("talvorin-holder-" + std::to_string(::getpid()));
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    auto startOn = [&](std::function<void(DataHolder&)> play) {
        Clock::setFixedLocal({2026, 3, 10, 12, 0, 0});
        EngineOptions options;
        options.prefs = std::make_unique<SqlitePrefs>(dir / "prefs.db");
        options.resetStatics = GameStatics::resetHooks();
        Engine engine(std::move(options));
        GameScenes::registerAll();
        SceneManager::loadScene(GameScenes::startScene);
        engine.stepFixed();
        play(*DataHolder::current());
    };
    startOn([](DataHolder& h) {
        h.playerData()->setName("Mira");
        h.playerData()->addRuby(-30);
    });
    startOn([](DataHolder& h) {
        EXPECT_EQ(h.playerData()->name(), "Mira");
        EXPECT_EQ(h.playerData()->ruby(), 70);
        EXPECT_EQ(h.inventory()->toJson(), PlayerPrefs::getString("Inventory"));
    });
    Clock::useSystem();
    std::filesystem::remove_all(dir);
}

TEST(DataHolderTest, TheExperienceKeyIsADeveloperAidOnly) {
    for (const bool aids : {false, true}) {
        TestEngine::Options options;
        options.developerAids = aids;
        TestEngine t(options);
        const int before = t.holder().playerData()->exp() + t.holder().playerData()->level();
        Input::press(KeyCode::Space);
        t.engine().stepFixed();
        Input::release(KeyCode::Space);
        const int after = t.holder().playerData()->exp() + t.holder().playerData()->level();
        EXPECT_EQ(after != before, aids) << (aids ? "with --dev" : "without --dev");
    }
}

} // namespace
