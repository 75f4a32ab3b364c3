/*
 * Checks that the sets and deletes made inside a PrefsTransaction scope are kept or undone
 * together. The fixture runs the tests on the memory and the SQLite back end, and for SQLite opens
 * a second connection to the same file, which sees only what has been committed. Scopes nest: an
 * inner one joins the outer, and leaving a scope by an exception undoes its part. A listener
 * collects the keys of each rollback, so the tests can check how often it was told and about what.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <stdexcept>
#include <unistd.h>

#include "platform/store/MemoryPrefs.h"
#include "platform/store/PlayerPrefs.h"
#include "platform/store/PrefsTransaction.h"
#include "platform/store/SqlitePrefs.h"

namespace {

// The same scope rules on both back ends; on SQLite a second connection also shows what is durable.
class PrefsTransactionTest : public ::testing::TestWithParam<std::string> {
  protected:
    void SetUp() override {
        if (GetParam() == "memory") {
            PlayerPrefs::setBackend(std::make_unique<MemoryPrefs>());
        } else {
            dir_ = std::filesystem::temp_directory_path() / ("talvorin-txn-" + std::to_string(::getpid()));
            std::filesystem::remove_all(dir_);
            std::filesystem::create_directories(dir_);
            PlayerPrefs::setBackend(std::make_unique<SqlitePrefs>(dir_ / "prefs.db"));
            // Opened after the store itself and on the same file. It stays null for the memory
            // back end, and the tests use that to tell the two apart.
            peer_ = std::make_unique<SqlitePrefs>(dir_ / "prefs.db");
        }
        PrefsTransaction::setRollbackListener(
            [this](const std::vector<std::string>& keys) { rolledBack_.push_back(keys); });
    }
    void TearDown() override {
        // The listener captures the fixture, so it has to be taken out before the fixture is
        // destroyed. Both connections are then closed before their folder is deleted.
        PrefsTransaction::setRollbackListener(nullptr);
        peer_.reset();
        PlayerPrefs::setBackend(nullptr);
        if (!dir_.empty()) std::filesystem::remove_all(dir_);
    }
    // Whether another connection sees key as committed (always true in memory, which has no isolation).
    bool durable(const std::string& key) { return !peer_ || peer_->get(key).has_value(); }

    std::filesystem::path dir_;
    std::unique_ptr<SqlitePrefs> peer_;
    // One list of keys for each call of the listener, in the order of the calls.
    std::vector<std::vector<std::string>> rolledBack_;
};

TEST_P(PrefsTransactionTest, SetsOfAScopeAreKeptTogetherAtItsEnd) {
    PlayerPrefs::setInt("outside", 1);
    EXPECT_TRUE(durable("outside")) << "a set outside a scope is its own transaction";
    {
        PrefsTransaction outer;
        PlayerPrefs::setInt("gold", 10);
        {
            PrefsTransaction inner;
            // The depth counts open scopes, so it is 2 here and back at 0 once both have ended.
            EXPECT_EQ(PrefsTransaction::depth(), 2);
            PlayerPrefs::setString("items", "[1]");
            PlayerPrefs::deleteKey("outside");
        }
        // The inner scope joined the outer one: nothing is durable yet, but the scope reads its own sets.
        if (peer_) {
            // Guarded by peer_, because durable() answers true without a second connection and
            // these checks would then fail in memory.
            EXPECT_FALSE(durable("items"));
            EXPECT_FALSE(durable("gold"));
        }
        EXPECT_EQ(PlayerPrefs::getString("items"), "[1]");
        EXPECT_FALSE(PlayerPrefs::hasKey("outside"));
    }
    EXPECT_EQ(PrefsTransaction::depth(), 0);
    EXPECT_TRUE(durable("gold"));
    EXPECT_TRUE(durable("items"));
    EXPECT_EQ(PlayerPrefs::getInt("gold"), 10);
    EXPECT_FALSE(PlayerPrefs::hasKey("outside"));
    // A scope that ends normally must not call the listener.
    EXPECT_TRUE(rolledBack_.empty());
}

// Covers the different things an undo has to restore: a changed value, a deleted key, a value
// whose type changed, a key set more than once, and a key that did not exist before.
TEST_P(PrefsTransactionTest, AnExceptionUndoesEverySetOfTheScope) {
    PlayerPrefs::setInt("changed", 1);
    PlayerPrefs::setString("deleted", "s");
    PlayerPrefs::setString("retyped", "text");
    PlayerPrefs::setFloat("twice", 0.5f);
    try {
        PrefsTransaction outer;
        PlayerPrefs::setInt("changed", 2);
        PlayerPrefs::deleteKey("deleted");
        PlayerPrefs::setInt("retyped", 7);
        PlayerPrefs::setFloat("twice", 1.0f);
        {
            PrefsTransaction inner; // joined, so undone with the outer scope
            PlayerPrefs::setFloat("twice", 2.0f);
            PlayerPrefs::setInt("created", 3);
        }
        // Thrown after the inner scope has ended normally, so its sets already belong to the outer
        // scope and must go with it.
        throw std::runtime_error("cut short");
    } catch (const std::runtime_error&) {
    }
    EXPECT_EQ(PrefsTransaction::depth(), 0);
    EXPECT_EQ(PlayerPrefs::getInt("changed"), 1);
    EXPECT_EQ(PlayerPrefs::getString("deleted"), "s");
    EXPECT_EQ(PlayerPrefs::getString("retyped"), "text");
    // The value went from 0.5 to 1.0 in the outer scope and to 2.0 in the inner one. The undo must
    // reach back to 0.5, not to the 1.0 the inner scope started from.
    EXPECT_FLOAT_EQ(PlayerPrefs::getFloat("twice"), 0.5f);
    EXPECT_FALSE(PlayerPrefs::hasKey("created"));
    // Both scopes are reported in one call, with the keys sorted and "twice" listed once although
    // it was set twice.
    ASSERT_EQ(rolledBack_.size(), 1u);
    EXPECT_EQ(rolledBack_[0],
              (std::vector<std::string>{"changed", "created", "deleted", "retyped", "twice"}));
    // The store is usable again at once.
    {
        PrefsTransaction next;
        PlayerPrefs::setInt("after", 1);
    }
    EXPECT_TRUE(durable("after"));
}

TEST_P(PrefsTransactionTest, AnInnerScopeLeftByAnExceptionUndoesOnlyItsPart) {
    {
        PrefsTransaction outer;
        PlayerPrefs::setInt("paid", 1);
        try {
            PrefsTransaction inner;
            PlayerPrefs::setInt("paid", 2);
            PlayerPrefs::setInt("refused", 1);
            throw std::runtime_error("refused");
        } catch (const std::runtime_error&) {
        }
        // The inner scope changed 1 to 2. Its undo returns to the outer scope's own value, which
        // is not committed yet at this point.
        EXPECT_EQ(PlayerPrefs::getInt("paid"), 1);
        EXPECT_FALSE(PlayerPrefs::hasKey("refused"));
        PlayerPrefs::setInt("later", 1);
    }
    EXPECT_TRUE(durable("paid"));
    EXPECT_TRUE(durable("later"));
    EXPECT_EQ(PlayerPrefs::getInt("paid"), 1);
    EXPECT_FALSE(PlayerPrefs::hasKey("refused"));
    // The outer scope ended normally, so the only report is the inner one's, and it names neither
    // "later" nor anything else set outside it.
    ASSERT_EQ(rolledBack_.size(), 1u);
    EXPECT_EQ(rolledBack_[0], (std::vector<std::string>{"paid", "refused"}));
}

TEST_P(PrefsTransactionTest, ReplacingTheStoreEndsOpenScopesQuietly) {
    {
        PrefsTransaction open;
        PlayerPrefs::setInt("lost", 1);
        PlayerPrefs::setBackend(std::make_unique<MemoryPrefs>());
        // The scope object is still alive, but replacing the store has already ended its
        // transaction.
        EXPECT_EQ(PrefsTransaction::depth(), 0);
        PlayerPrefs::setInt("fresh", 1);
    }
    // The scope's destructor ran after this set. It must leave the new store alone, or "fresh"
    // would be undone with it.
    EXPECT_EQ(PlayerPrefs::getInt("fresh"), 1);
    EXPECT_FALSE(PlayerPrefs::hasKey("lost"));
    if (peer_) {
        // The second connection still looks at the first store's file, where the set was never
        // committed.
        EXPECT_FALSE(peer_->get("lost").has_value()) << "closed with its transaction open";
    }
}

INSTANTIATE_TEST_SUITE_P(Backends, PrefsTransactionTest, ::testing::Values("memory", "sqlite"));

} // namespace
