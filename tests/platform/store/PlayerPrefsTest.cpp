/*
 * Checks the typed key-value store, first through the PlayerPrefs front and then on the SQLite
 * back end directly. The parameterised fixture installs a memory or a database back end before a
 * test and removes it afterwards, so the same expectations run against both. The remaining tests
 * open SqlitePrefs themselves, to see what is left in the file after closing and what happens when
 * the path holds something else.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <unistd.h>

#include "platform/store/MemoryPrefs.h"
#include "platform/store/PlayerPrefs.h"
#include "platform/store/SqlitePrefs.h"

namespace {

// Clears whatever an earlier run with the same process id left behind, so a test starts from an
// empty folder. Removing it afterwards is up to the caller.
std::filesystem::path freshDir(const std::string& name) {
    auto dir =
        std::filesystem::temp_directory_path() / ("talvorin-" + name + "-" + std::to_string(::getpid()));
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    return dir;
}

// The same typed-value rules hold for both back ends.
class PrefsBackendTest : public ::testing::TestWithParam<std::string> {
  protected:
    void SetUp() override {
        if (GetParam() == "memory") {
            PlayerPrefs::setBackend(std::make_unique<MemoryPrefs>());
        } else {
            dir_ = freshDir("prefs");
            PlayerPrefs::setBackend(std::make_unique<SqlitePrefs>(dir_ / "prefs.db"));
        }
    }
    void TearDown() override {
        // The back end goes first, so that the folder is not deleted under a database still in
        // use.
        PlayerPrefs::setBackend(nullptr);
        if (!dir_.empty()) std::filesystem::remove_all(dir_);
    }
    // Stays empty for the memory back end, which tells TearDown that there is no folder to delete.
    std::filesystem::path dir_;
};

TEST_P(PrefsBackendTest, TypedValuesAndDefaults) {
    PlayerPrefs::setInt("I", -7);
    PlayerPrefs::setFloat("F", 0.25f);
    // The length is given because a string built from the bare literal would stop at the zero byte
    // and hold only "a". The back end has to keep all three bytes.
    PlayerPrefs::setString("S", std::string("a\0b", 3));
    EXPECT_EQ(PlayerPrefs::getInt("I"), -7);
    EXPECT_FLOAT_EQ(PlayerPrefs::getFloat("F"), 0.25f);
    EXPECT_EQ(PlayerPrefs::getString("S"), std::string("a\0b", 3));
    // Another type's key, or a missing one, reads as the default.
    EXPECT_EQ(PlayerPrefs::getInt("S", 5), 5);
    EXPECT_EQ(PlayerPrefs::getString("I", "none"), "none");
    EXPECT_FLOAT_EQ(PlayerPrefs::getFloat("missing", 1.5f), 1.5f);
    EXPECT_TRUE(PlayerPrefs::hasKey("I"));
    PlayerPrefs::setString("I", "now text");
    // A key holds one value of one type: the text replaced the -7, so an integer read now falls
    // back to 9.
    EXPECT_EQ(PlayerPrefs::getInt("I", 9), 9);
    PlayerPrefs::deleteKey("I");
    EXPECT_FALSE(PlayerPrefs::hasKey("I"));

    auto all = PlayerPrefs::entries();
    ASSERT_EQ(all.size(), 2u);
    EXPECT_EQ(all[0].first, "F");
    EXPECT_EQ(all[1].first, "S");
}

INSTANTIATE_TEST_SUITE_P(Backends, PrefsBackendTest, ::testing::Values("memory", "sqlite"));

TEST(SqlitePrefsTest, ValuesSurviveReopening) {
    // The first connection is closed at the end of the inner block, so the second one can only
    // find the values in the file.
    auto dir = freshDir("reopen");
    {
        SqlitePrefs prefs(dir / "prefs.db");
        prefs.set("PlayerData", PrefValue::ofString("{\"gold\":5}"));
        prefs.set("LAST-DIFFICUL", PrefValue::ofInt(2));
    }
    SqlitePrefs again(dir / "prefs.db");
    EXPECT_EQ(again.get("PlayerData")->stringValue, "{\"gold\":5}");
    EXPECT_EQ(again.get("LAST-DIFFICUL")->intValue, 2);
    std::filesystem::remove_all(dir);
}

TEST(SqlitePrefsTest, RefusesWhatIsNotADatabaseAndLeavesItUntouched) {
    auto dir = freshDir("notadb");
    const std::string junk = "this is my diary, not a database\n";
    { std::ofstream(dir / "prefs.db") << junk; }
    try {
        SqlitePrefs prefs(dir / "prefs.db");
        FAIL() << "opened a file that is not a database";
    } catch (const StoreError& e) {
        // The message has to name the file, so that a reader of the error knows which one was
        // refused.
        EXPECT_NE(std::string(e.what()).find("prefs.db"), std::string::npos);
    }
    std::ifstream in(dir / "prefs.db");
    std::string back((std::istreambuf_iterator<char>(in)), {});
    // Comparing the whole content shows that the failed attempt wrote nothing into the file.
    EXPECT_EQ(back, junk);
    // A folder where the file should be, and a path under a file, fail the same way.
    EXPECT_THROW(SqlitePrefs{dir}, StoreError);
    // Here prefs.db is still the plain text file from above, so nothing can exist beneath it.
    EXPECT_THROW(SqlitePrefs{dir / "prefs.db" / "inner.db"}, StoreError);
    std::filesystem::remove_all(dir);
}

} // namespace
