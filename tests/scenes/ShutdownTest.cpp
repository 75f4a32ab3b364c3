#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "model/holder/DataHolder.h"
#include "model/progression/PlayerData.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/ProcessExit.h"
#include "platform/core/SceneManager.h"
#include "platform/store/MemoryPrefs.h"
#include "platform/store/PlayerPrefs.h"
#include "platform/store/SqlitePrefs.h"
#include "platform/ui/Button.h"
#include "support/TestEngine.h"

namespace {

using Entries = std::vector<std::pair<std::string, PrefValue>>;

bool press(TestEngine& t, const std::string& name) {
    GameObject* obj = SceneManager::findByName(name, true);
    Button* button = obj != nullptr ? obj->getComponent<Button>() : nullptr;
    if (button == nullptr || !button->click()) return false;
    t.advance(0.5f);
    return true;
}

std::string describe(const Entries& entries) {
    std::string out;
    for (const auto& [key, value] : entries)
        out += key + "=" + value.stringValue + std::to_string(value.intValue) +
               std::to_string(value.floatValue) + "\n";
    return out;
}

// The game ends without its teardown, so the teardown must write nothing: every onDisable and onDestroy that
// runs when the engine goes, from each place a player can quit, leaves the store as it was.
TEST(ShutdownTest, TakingTheGameApartWritesNothing) {
    const struct {
        const char* where;
        std::function<void(TestEngine&)> reach;
    } cases[] = {
        {"the first menu, name entry up", [](TestEngine&) {}},
        {"every menu screen opened in turn",
         [](TestEngine& t) {
             t.holder().playerData()->setName("Ann");
             for (const char* b : {"SkillsButton", "UpgradeButton", "InventoryButton", "TreasureButton",
                                   "MissionsButton", "AchievementsButton", "ShopButton", "EventsButton",
                                   "SettingsButton", "MarketButton", "ProfileButton", "PlayButton"})
                 EXPECT_TRUE(press(t, b)) << b;
         }},
        {"a level in play, paused",
         [](TestEngine& t) {
             t.holder().playerData()->setName("Ann");
             PlayerPrefs::setInt("theFirstGamePlay", 1);
             DataHolder::setSelectedMap(1);
             DataHolder::setSelectedLevel(1);
             SceneManager::loadScene("GamePlay");
             t.advance(4.0f);
             ASSERT_EQ(SceneManager::activeScene().name(), "GamePlay");
             EXPECT_TRUE(press(t, "btnPause"));
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.where);
        auto t = std::make_unique<TestEngine>();
        c.reach(*t);
        const std::shared_ptr<MemoryPrefs> prefs = t->prefs();
        const Entries before = prefs->all();
        const uint64_t revision = PlayerPrefs::revision();
        t.reset();
        EXPECT_EQ(PlayerPrefs::revision(), revision);
        EXPECT_EQ(describe(prefs->all()), describe(before));
    }
}

class StoreCloseTest : public ::testing::Test {
  protected:
    std::filesystem::path dir_ =
        std::filesystem::temp_directory_path() /
        ("talvorin-shutdown-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "-" +
         ::testing::UnitTest::GetInstance()->current_test_info()->name());
    void SetUp() override {
        std::filesystem::remove_all(dir_);
        std::filesystem::create_directories(dir_);
    }
    void TearDown() override {
        PlayerPrefs::setBackend(nullptr);
        std::filesystem::remove_all(dir_);
    }
};

// What the store's destructor did at the end of the process is done before it ends: the last save is in the
// file and the journal folded back into it.
TEST_F(StoreCloseTest, ClosingTheStoreKeepsTheLastSaveAndFoldsTheJournal) {
    const auto file = dir_ / "prefs.db";
    PlayerPrefs::setBackend(std::make_unique<SqlitePrefs>(file));
    PlayerPrefs::setInt("gold", 1234);
    PlayerPrefs::setString("PlayerData", "{\"name\":\"Ann\"}");
    ASSERT_TRUE(std::filesystem::exists(dir_ / "prefs.db-wal"));

    ProcessExit::closeStoreAndFlush();
    EXPECT_FALSE(std::filesystem::exists(dir_ / "prefs.db-wal"));
    EXPECT_EQ(PlayerPrefs::getInt("gold"), 0) << "after the close, the store is no longer read";

    SqlitePrefs reopened(file, SqlitePrefs::Access::ReadOnly);
    EXPECT_EQ(describe(reopened.all()), "PlayerData={\"name\":\"Ann\"}00.000000\ngold=12340.000000\n");
}

} // namespace
