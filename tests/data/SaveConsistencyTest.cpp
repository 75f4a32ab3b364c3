/*
 * Checks that the player record and the inventory stay in step when stored data is lost or a write
 * fails. The first test damages the stored inventory between two engine starts that share one
 * store. The others run the game on a backend that throws at a chosen write, once over memory and
 * once over SQLite, and compare a snapshot of store and records from before the action with one
 * taken after it. The failure must be armed after the setup and just before the action, since it
 * counts writes.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <unistd.h>

#include <nlohmann/json.hpp>

#include "model/holder/DataHolder.h"
#include "model/progression/Inventory.h"
#include "model/progression/ItemFactory.h"
#include "model/progression/PlayerData.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/SceneManager.h"
#include "platform/store/MemoryPrefs.h"
#include "platform/store/PlayerPrefs.h"
#include "platform/store/SqlitePrefs.h"
#include "play/run/LevelRun.h"
#include "support/TestEngine.h"
#include "ui/result/GameResult.h"
#include "ui/scenes/GameScenes.h"

namespace {

TEST(SaveConsistencyTest, AnInventoryStartedOverDressesTheWornSlotsInItsNewStarters) {
    for (const char* lost : {"{\"mainItems\":[", ""}) {
        SCOPED_TRACE(lost);
        auto prefs = std::make_shared<MemoryPrefs>();
        int hp = 0;
        {
            TestEngine first(TestEngine::Options{.prefs = prefs});
            // Taking the ring off leaves one slot empty, so the later start can show that it
            // refills worn slots and leaves this one alone.
            first.holder().playerData()->unequip(MainItemType::RING);
            hp = first.holder().playerData()->hp();
        }
        // The first engine has ended with its block, so it cannot write its intact inventory over
        // this text.
        prefs->set("Inventory", PrefValue::ofString(lost));
        TestEngine later(TestEngine::Options{.prefs = prefs});
        const PlayerData& p = *later.holder().playerData();
        const Inventory& inventory = *later.holder().inventory();
        // The new starters took the next keys; the worn slots follow them, the emptied one stays empty.
        EXPECT_EQ(p.armorSlot(), "ARMOR-TITAN-WHITE|7");
        EXPECT_EQ(p.gloverSlot(), "GLOVER-TITAN-WHITE|12");
        EXPECT_EQ(p.ringSlot(), "EMPTY");
        for (const std::string* slot :
             {&p.armorSlot(), &p.gloverSlot(), &p.amuletSlot(), &p.pantsSlot(), &p.shoeSlot()})
            EXPECT_NE(inventory.getMainItemByKey(*slot), nullptr) << *slot;
        // The new starters give the same hit points as the lost ones, and the ring's share stays
        // off.
        EXPECT_EQ(p.hp(), hp);
        // The new key must also be in the stored text, or the next start would read a slot that
        // points to an item of the lost inventory.
        EXPECT_EQ(nlohmann::json::parse(PlayerPrefs::getString("PlayerData"))["armorSlot"],
                  "ARMOR-TITAN-WHITE|7");
    }
}

// A store that refuses one chosen set, as a full disk would, half-way through an action.
class FailingPrefs : public PrefsBackend {
  public:
    explicit FailingPrefs(std::unique_ptr<PrefsBackend> store) : store_(std::move(store)) {}
    // Arms one failure at the n-th set from now, counted from 1; zero means no failure.
    void failOnSet(int n) { failIn_ = n; }

    std::optional<PrefValue> get(const std::string& key) override { return store_->get(key); }
    void set(const std::string& key, const PrefValue& value) override {
        // The throw comes before the inner store is touched, so the failing value is not written.
        // The counter is then at zero and later sets pass, which lets a test repeat the action
        // successfully.
        if (failIn_ > 0 && --failIn_ == 0) throw StoreError("disk full writing " + key);
        store_->set(key, value);
    }
    void remove(const std::string& key) override { store_->remove(key); }
    std::vector<std::pair<std::string, PrefValue>> all() override { return store_->all(); }
    // Transaction support and scopes are passed on unchanged, so undoing a failed action works as
    // it does on the wrapped backend.
    bool hasTransactions() const override { return store_->hasTransactions(); }
    void beginScope(int depth) override { store_->beginScope(depth); }
    void endScope(int depth, bool keep) override { store_->endScope(depth, keep); }

  private:
    std::unique_ptr<PrefsBackend> store_;
    int failIn_ = 0;
};

// The game on a store that can fail, in memory or on SQLite.
class FailedActionTest : public ::testing::TestWithParam<std::string> {
  protected:
    void SetUp() override {
        std::unique_ptr<PrefsBackend> inner;
        if (GetParam() == "memory") {
            inner = std::make_unique<MemoryPrefs>();
        } else {
            // The process id keeps test processes running at the same time out of each other's
            // directory.
            dir_ = std::filesystem::temp_directory_path() / ("talvorin-failed-" + std::to_string(::getpid()));
            std::filesystem::remove_all(dir_);
            std::filesystem::create_directories(dir_);
            inner = std::make_unique<SqlitePrefs>(dir_ / "prefs.db");
        }
        auto failing = std::make_unique<FailingPrefs>(std::move(inner));
        // The plain pointer is taken before ownership moves into the engine options; the tests
        // need it later to arm the failure.
        store_ = failing.get();
        Clock::setFixedLocal({2026, 3, 10, 12, 0, 0});
        EngineOptions options;
        options.prefs = std::move(failing);
        engine_ = GameScenes::start(std::move(options), GameScenes::framesToMenu);
        holder_ = DataHolder::current();
        ASSERT_NE(holder_, nullptr);
    }
    void TearDown() override {
        // The engine is released before its database directory is deleted. In the memory case the
        // path is empty and there is nothing to delete.
        engine_.reset();
        Clock::useSystem();
        if (!dir_.empty()) std::filesystem::remove_all(dir_);
    }
    // What the store and the records hold: after a failed action both must be as before it.
    std::string state() {
        // Joins the stored texts with the records in memory, so undoing just one side still
        // changes the result.
        return PlayerPrefs::getString("PlayerData") + PlayerPrefs::getString("Inventory") +
               holder_->playerData()->toJson() + holder_->inventory()->toJson();
    }

    std::filesystem::path dir_;
    FailingPrefs* store_ = nullptr;
    std::unique_ptr<Engine> engine_;
    DataHolder* holder_ = nullptr;
};

TEST_P(FailedActionTest, ASaleCutShortIsUndoneInTheStoreAndTheRecords) {
    holder_->inventory()->pickUpAItem(ItemFactory::makeAResItem(0, 10));
    // A copy, because the sale works on the inventory's own entry. The item just picked up is
    // expected at the end of the list.
    const ResourceItemInven stack = holder_->inventory()->resourceItems().back();
    const int gold = holder_->playerData()->gold();
    const std::string before = state();
    store_->failOnSet(2); // the gold is stored, the inventory is not
    EXPECT_THROW((void)holder_->inventory()->sellAItem(ItemFactory::makeASellRes(stack.key, stack.code, 4)),
                 StoreError);
    EXPECT_EQ(holder_->playerData()->gold(), gold);
    // Four of the ten were to be sold; a stack of 6 here would mean that the record kept its half
    // of the failed sale.
    EXPECT_EQ(holder_->inventory()->resourceItems().back().number, 10);
    EXPECT_EQ(state(), before);
}

TEST_P(FailedActionTest, APayoutCutShortIsPaidWholeByTheNextResult) {
    auto run = std::make_shared<LevelRun>();
    run->setEarnedCoin(40);
    run->setEarnedRuby(3);
    run->addMaterial(1, 5);
    run->setLevelName("1-1");
    const int gold = holder_->playerData()->gold();
    const std::string before = state();
    GameResult& result = SceneManager::createObject("Result").addComponent<GameResult>();
    result.attachRun(run);
    store_->failOnSet(3); // gold and ruby are stored, the material is not
    EXPECT_THROW(result.show(true), StoreError);
    EXPECT_EQ(state(), before);
    // The same run is shown again with the failure used up. The gold rises by 40 and the bonus
    // once, which proves that the first attempt neither kept a part nor marked the run as paid.
    result.show(true);
    // With the bonus of the one star a result without a level clock shows.
    EXPECT_EQ(holder_->playerData()->gold(), gold + 40 + ResultPayout::starBonus[1]);
    EXPECT_EQ(holder_->inventory()->getAllResByCode(holder_->inventory()->resourceItems().back().code), 5);
    EXPECT_EQ(holder_->playerData()->totalLevelPassed(), 1);
}

INSTANTIATE_TEST_SUITE_P(Backends, FailedActionTest, ::testing::Values("memory", "sqlite"));

} // namespace
