/*
 * Starts the game on prepared preference stores and checks what the data holder stores, keeps,
 * repairs or reads anew. Most tests run one engine to fill a store, change the store or the asset
 * files between the runs, and start a second engine on the same store. The later tests work on a
 * scratch copy of the assets, so that files can be broken to show when they are read.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <unistd.h>

#include "model/events/DailyGiftDefine.h"
#include "model/holder/DataHolder.h"
#include "model/level/LevelData.h"
#include "model/progression/Inventory.h"
#include "model/progression/PlayerData.h"
#include "model/shop/ShopDefine.h"
#include "platform/core/Engine.h"
#include "platform/core/Resources.h"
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
    // Two chapters of 20 levels are expected; the first and last codes, 1-1 and 2-20, are checked
    // by name below.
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
    // The store is shared with the test and outlives the first engine, which is how the second one
    // finds the records.
    auto prefs = std::make_shared<MemoryPrefs>();
    std::string playerText;
    {
        TestEngine first(TestEngine::Options{.prefs = prefs});
        first.holder().playerData()->addGold(250);
        playerText = PlayerPrefs::getString("PlayerData");
    }
    // Taken after the first engine has ended, so whatever it stored on its way out is part of the
    // comparison.
    const std::string missionsBefore = prefs->get("MissionData")->stringValue;
    const std::string videoBefore = prefs->get("VideoGiftData")->stringValue;
    // Nearly twelve hours after noon but still the same date: the daily actions go by the calendar
    // day, not by the time passed.
    TestEngine second(TestEngine::Options{.localTime = {2026, 3, 10, 23, 59, 0}, .prefs = prefs});
    // The 1000 of the first start plus the 250 added before.
    EXPECT_EQ(second.holder().playerData()->gold(), 1250);
    EXPECT_EQ(PlayerPrefs::getString("PlayerData"), playerText); // recomputed stats are the same
    EXPECT_EQ(PlayerPrefs::getString("MissionData"), missionsBefore);
    EXPECT_EQ(PlayerPrefs::getString("VideoGiftData"), videoBefore);
    for (const char* key : dailyKeys)
        EXPECT_EQ(PlayerPrefs::getString(key), "03/10/2026") << key;
}

TEST(DataHolderTest, AnotherDayForwardOrBackRunsEveryDailyActionOnce) {
    // One second into the next day, and a clock set back by a day: both differ from the stored
    // date, and that alone has to trigger the actions.
    for (DateTime day : {DateTime{2026, 3, 11, 0, 0, 1}, DateTime{2026, 3, 9, 12, 0, 0}}) {
        // A new store for each day, so both cases begin with exactly one opened gift.
        auto prefs = std::make_shared<MemoryPrefs>();
        { TestEngine first(TestEngine::Options{.prefs = prefs}); }
        TestEngine later(TestEngine::Options{.localTime = day, .prefs = prefs});
        const std::string today = day.day == 11 ? "03/11/2026" : "03/09/2026";
        for (const char* key : dailyKeys)
            EXPECT_EQ(PlayerPrefs::getString(key), today) << key;
        // The next daily login gift opened: day 2 as well as day 1.
        const auto& gifts = later.holder().playerData()->dailyGift();
        // Entries at -1 are gifts not opened yet; 26 of them beside the two opened make 28 in all.
        EXPECT_EQ(std::count(gifts.begin(), gifts.end(), -1), 26) << today;
    }
}

TEST(DataHolderTest, EmptyOrOlderStoredTextsAndMissingLevelRecords) {
    auto prefs = std::make_shared<MemoryPrefs>();
    { TestEngine first(TestEngine::Options{.prefs = prefs}); }
    // "" behaves like a missing key; an old PlayerData lacks newer fields; one level record is gone.
    prefs->set("Inventory", PrefValue::ofString(""));
    // The text has no ruby and no armorSlot, so the checks below show what a missing field reads
    // as: 0 and EMPTY, not the values of a first start.
    prefs->set("PlayerData", PrefValue::ofString(R"({"name":"Old","gold":77,"level":3})"));
    // This record is left alone and serves as the control: storing the missing neighbour 1-1 again
    // must not rewrite it.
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
    // In order: no JSON at all, an object cut off, an array where an object belongs, arrays nested
    // 80 deep, and a string one character longer than 1 MiB.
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
        // The first place for a broken text is already taken, so the new one has to go to
        // PlayerData.corrupt.2 and leave the older one as it is.
        prefs->set("PlayerData.corrupt", PrefValue::ofString("an older one"));
        TestEngine t(TestEngine::Options{.prefs = prefs});
        EXPECT_EQ(PlayerPrefs::getString("PlayerData.corrupt"), "an older one");
        EXPECT_EQ(PlayerPrefs::getString("PlayerData.corrupt.2"), text);
        // A first start's purse shows that the record was begun anew instead of read in part.
        EXPECT_EQ(t.holder().playerData()->gold(), 1000);
        EXPECT_EQ(PlayerPrefs::getString("PlayerData"), t.holder().playerData()->toJson());
        bool named = false;
        for (const auto& line : t.logLines())
            named |= line.find("PlayerData") != std::string::npos;
        // The message is cut to 20 characters because the last text is over a million long.
        EXPECT_TRUE(named) << text.substr(0, 20);
    }
}

TEST(DataHolderTest, ProgressPersistsAcrossTwoEnginesOnOneSqliteFile) {
    // The process id keeps test runs at the same time from sharing a folder.
    auto dir = std::filesystem::temp_directory_path() / ("talvorin-holder-" + std::to_string(::getpid()));
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    // Each call is one whole run of the game: the engine ends with the lambda, so the second call
    // has to find everything in the file.
    auto startOn = [&](std::function<void(DataHolder&)> play) {
        Clock::setFixedLocal({2026, 3, 10, 12, 0, 0});
        EngineOptions options;
        options.prefs = std::make_unique<SqlitePrefs>(dir / "prefs.db");
        options.resetStatics = GameStatics::resetHooks();
        Engine engine(std::move(options));
        GameScenes::registerAll();
        SceneManager::loadScene(GameScenes::startScene);
        // The holder is fetched after one step, once the start scene has been loaded and run.
        engine.stepFixed();
        play(*DataHolder::current());
    };
    startOn([](DataHolder& h) {
        h.playerData()->setName("Mira");
        // A first start holds 100 rubies, so the next run must read 70.
        h.playerData()->addRuby(-30);
    });
    startOn([](DataHolder& h) {
        EXPECT_EQ(h.playerData()->name(), "Mira");
        EXPECT_EQ(h.playerData()->ruby(), 70);
        // Loading the inventory and writing it out again must give the stored text, or each start
        // would change the record.
        EXPECT_EQ(h.inventory()->toJson(), PlayerPrefs::getString("Inventory"));
    });
    // Ends the fixed time set in startOn, which would otherwise stay in force for the tests that
    // follow.
    Clock::useSystem();
    std::filesystem::remove_all(dir);
}

TEST(DataHolderTest, TheExperienceKeyIsADeveloperAidOnly) {
    for (const bool aids : {false, true}) {
        TestEngine::Options options;
        options.developerAids = aids;
        TestEngine t(options);
        // Level and experience are added up so that a gained level shows as a change even where
        // the experience itself starts over.
        const int before = t.holder().playerData()->exp() + t.holder().playerData()->level();
        // Pressed before the step so that this one step sees the key, and released after it so
        // that it is not still down in the next pass.
        Input::press(KeyCode::Space);
        t.engine().stepFixed();
        Input::release(KeyCode::Space);
        const int after = t.holder().playerData()->exp() + t.holder().playerData()->level();
        EXPECT_EQ(after != before, aids) << (aids ? "with --dev" : "without --dev");
    }
}

// A later start takes a level or a record from its stored copy when that copy is whole and fits; the file
// behind it is read only when the copy cannot stand in for it, and a broken file is reported where it is
// read.
class StoredCopiesTest : public ::testing::Test {
  protected:
    // Read when the fixture is constructed, before SetUp moves the root, so TearDown can put it
    // back.
    std::filesystem::path realRoot = Resources::root();
    std::filesystem::path root =
        std::filesystem::temp_directory_path() / ("talvorin-stored-levels-" + std::to_string(::getpid()));

    // Builds the scratch assets: the data folder and the level files are real copies, since the
    // tests overwrite them, and the other top-level entries are links to the real ones. From
    // GameData only LevelData is taken over.
    void SetUp() override {
        std::filesystem::remove_all(root);
        std::filesystem::create_directories(root / "GameData" / "LevelData");
        for (const auto& entry : std::filesystem::directory_iterator(realRoot)) {
            if (entry.path().filename() == "GameData" || entry.path().filename() == "data") continue;
            std::filesystem::create_directory_symlink(entry.path(), root / entry.path().filename());
        }
        std::filesystem::copy(realRoot / "data", root / "data");
        for (const auto& entry : std::filesystem::directory_iterator(realRoot / "GameData" / "LevelData"))
            std::filesystem::copy_file(entry.path(),
                                       root / "GameData" / "LevelData" / entry.path().filename());
        Resources::setRoot(root);
    }
    // The root goes back first, so that it does not point at a folder that is gone.
    void TearDown() override {
        Resources::setRoot(realRoot);
        std::filesystem::remove_all(root);
    }
    // Replaces the level file with an object that stops after the turn1 key, which no JSON parser
    // accepts. The temporary stream is closed at the end of the statement, so the broken text is
    // on disk when the method returns.
    void breakLevelFile(const std::string& code) {
        std::ofstream(root / "GameData" / "LevelData" / (code + ".json"))
            << R"({"code":")" << code << R"(","turn1":)";
    }
    void breakDataFile(const std::string& name) {
        std::ofstream(root / "data" / (name + ".json")) << "{\"items\":";
    }
    // Gives a pointer into the holder's own list, valid while that holder keeps the level, or null
    // when no level has the code.
    static LevelData* level(DataHolder& holder, const std::string& code) {
        for (const auto& l : holder.levelDatas())
            if (l->code == code) return l.get();
        return nullptr;
    }
    // Looks for part anywhere in a log line, so callers need only a file name or a key.
    static bool logged(const TestEngine& t, const std::string& part) {
        const auto& lines = t.logLines();
        return std::any_of(lines.begin(), lines.end(),
                           [&](const std::string& l) { return l.find(part) != l.npos; });
    }
};

TEST_F(StoredCopiesTest, WholeCopiesStandInForTheirFilesAndTheRestGoTheLongWay) {
    auto prefs = std::make_shared<MemoryPrefs>();
    int authoredGold = 0;
    {
        TestEngine first(TestEngine::Options{.prefs = prefs});
        // Remembered while the file and the copy are both whole, to compare with what 1-3 gets
        // after its copy lost the member.
        authoredGold = level(first.holder(), "1-3")->gold;
    }
    const std::string whole = prefs->get("LevelData1-2")->stringValue;
    // 1-2: a whole copy, its file broken since. 1-3: a copy of an older game without "gold". 1-4: a copy
    // that fails the level checks. 1-5: no copy, its file broken.
    breakLevelFile("1-2");
    breakLevelFile("1-5");
    // Both turns have three entries, so this copy passes the level checks and lacks nothing but
    // members such as gold.
    prefs->set("LevelData1-3", PrefValue::ofString(R"({"code":"1-3","turn1":["BANDIT","2","1"],)"
                                                   R"("turn2":["BANDIT","2","1"],"scroll":[1]})"));
    // Entries come in threes; two of them make the copy readable JSON but not a valid level.
    prefs->set("LevelData1-4", PrefValue::ofString(R"({"code":"1-4","turn1":["BANDIT","2"]})"));
    prefs->remove("LevelData1-5");

    TestEngine later(TestEngine::Options{.prefs = prefs});
    DataHolder& holder = later.holder();
    // 40 levels less 1-5, which has neither a copy nor a readable file.
    EXPECT_EQ(holder.levelDatas().size(), 39u);
    ASSERT_NE(level(holder, "1-2"), nullptr);
    EXPECT_EQ(level(holder, "1-2")->toJson(), whole);
    EXPECT_EQ(prefs->get("LevelData1-2")->stringValue, whole);
    EXPECT_FALSE(logged(later, "1-2.json")) << "a whole copy needs no file at start-up";
    // Start-up was content with the copy, but load goes to the broken file and throws.
    EXPECT_THROW(LevelData::load(1, 2), ContentError) << "the file is still read when the level opens";

    ASSERT_NE(level(holder, "1-3"), nullptr);
    EXPECT_EQ(level(holder, "1-3")->gold, authoredGold) << "a member the copy lacks comes from the file";
    ASSERT_NE(level(holder, "1-4"), nullptr);
    EXPECT_TRUE(logged(later, "stored LevelData1-4")) << "an unfit copy is reported and kept aside";
    EXPECT_EQ(level(holder, "1-4")->turn1.size() % 3, 0u);
    EXPECT_EQ(level(holder, "1-5"), nullptr);
    EXPECT_TRUE(logged(later, "1-5.json")) << "a broken file read at start-up is named";
    EXPECT_FALSE(prefs->get("LevelData1-5")) << "nothing is stored for a level that could not be read";
}

TEST_F(StoredCopiesTest, ALaterStartWithEveryLevelStoredReadsThemWhenFirstAskedFor) {
    auto prefs = std::make_shared<MemoryPrefs>();
    { TestEngine first(TestEngine::Options{.prefs = prefs}); }
    const std::string unfit = R"({"code":"1-4","turn1":["BANDIT","2"]})";
    prefs->set("LevelData1-4", PrefValue::ofString(unfit));
    TestEngine later(TestEngine::Options{.prefs = prefs});
    // This check and the next must come before the first call of levelDatas, because that call
    // reads the stored levels and replaces the unfit one.
    EXPECT_EQ(prefs->get("LevelData1-4")->stringValue, unfit) << "no level is read at start-up";
    EXPECT_FALSE(logged(later, "LevelData1-4"));
    EXPECT_EQ(later.holder().levelDatas().size(), 40u);
    EXPECT_TRUE(logged(later, "stored LevelData1-4"));
    EXPECT_NE(prefs->get("LevelData1-4")->stringValue, unfit) << "the authored level is stored in its place";
    // Index 3 is level 1-4; its turn1 now has a multiple of three entries again, unlike the two of
    // the stored copy.
    EXPECT_EQ(later.holder().levelDatas()[3]->turn1.size() % 3, 0u);
}

TEST_F(StoredCopiesTest, WholeRecordCopiesNeedNoAuthoredDefault) {
    auto prefs = std::make_shared<MemoryPrefs>();
    std::string shop;
    size_t gifts = 0;
    {
        TestEngine first(TestEngine::Options{.prefs = prefs});
        shop = first.holder().shopDefine()->toJson();
        gifts = first.holder().dailyGiftDefine()->items.size();
    }
    // With no gifts at all the comparison of the sizes below would prove nothing.
    ASSERT_GT(gifts, 0u);
    // The shop's file broken since its copy was stored; the gift table's copy lacks its one member.
    breakDataFile("Shop.ShopDefine");
    // An empty object parses and fits, so it is an older copy to be completed and not a broken one
    // to be put aside.
    prefs->set("Event.DailyGiftDefine", PrefValue::ofString("{}"));
    TestEngine later(TestEngine::Options{.prefs = prefs});
    EXPECT_EQ(later.holder().shopDefine()->toJson(), shop);
    // Neither the shop in memory nor its stored text may change, which shows that the broken file
    // had no part in this start.
    EXPECT_EQ(prefs->get("Shop.ShopDefine")->stringValue, shop);
    EXPECT_EQ(later.holder().dailyGiftDefine()->items.size(), gifts)
        << "the missing member comes from the file";
    EXPECT_EQ(prefs->get("Event.DailyGiftDefine")->stringValue, "{}")
        << "an older copy that fits is not rewritten";
}

} // namespace
