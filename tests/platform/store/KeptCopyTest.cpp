/*
 * Checks how a damaged text or file is set aside under a numbered name beside its original. One
 * test covers the naming, one the copies held in the store and one a file moved on disk. The store
 * test goes through the process-wide PlayerPrefs, so it installs an in-memory back end first and
 * takes it out again at the end. The file test builds a temporary folder of its own and removes it
 * when done.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <unistd.h>

#include "platform/store/KeptCopy.h"
#include "platform/store/MemoryPrefs.h"
#include "platform/store/PlayerPrefs.h"

namespace {

// Zero means the name is not a copy of that key. The first copy carries no number, so ".corrupt"
// is 1 while ".corrupt.1" is refused; a leading zero, a sign, trailing letters or a number beyond
// int are refused too, which leaves one spelling per number.
TEST(KeptCopyTest, OnlyOurOwnSpellingOfACopyNameCounts) {
    struct Case {
        const char* name;
        int number;
    };
    const Case cases[] = {
        {"PlayerData.corrupt", 1},     {"PlayerData.corrupt.2", 2},
        {"PlayerData.corrupt.17", 17}, {"PlayerData", 0},
        {"PlayerData.corrupt.1", 0},   {"PlayerData.corrupt.02", 0},
        {"PlayerData.corrupt.-3", 0},  {"PlayerData.corrupt.3x", 0},
        {"PlayerData.corrupt.", 0},    {"PlayerData.corrupted", 0},
        {"Inventory.corrupt", 0},      {"PlayerData.corrupt.99999999999", 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(KeptCopy::numberOf("PlayerData", c.name), c.number) << c.name;
    // Whatever nameOf writes, numberOf must read back, including the unnumbered first copy.
    for (int n : {1, 2, 40})
        EXPECT_EQ(KeptCopy::numberOf("K", KeptCopy::nameOf("K", n)), n);
}

TEST(KeptCopyTest, ANewCopyFollowsTheHighestAndTheSameTextIsNotKeptTwice) {
    PlayerPrefs::setBackend(std::make_unique<MemoryPrefs>());
    EXPECT_EQ(KeptCopy::keepInStore("K", "one"), "K.corrupt");
    EXPECT_EQ(KeptCopy::keepInStore("K", "two"), "K.corrupt.2");
    EXPECT_EQ(KeptCopy::keepInStore("K", "one"), "K.corrupt") << "an identical text is already kept";
    // The player cleared an old one: the next still comes after the newest, never into the gap.
    PlayerPrefs::deleteKey("K.corrupt");
    // Copy 1 is gone and 2 is the highest left, so the new one is 3.
    EXPECT_EQ(KeptCopy::keepInStore("K", "three"), "K.corrupt.3");
    EXPECT_EQ(PlayerPrefs::getString("K.corrupt.2"), "two");
    EXPECT_EQ(PlayerPrefs::getString("K.corrupt.3"), "three");
    // Another key's copies are its own.
    EXPECT_EQ(KeptCopy::keepInStore("K.corrupt", "x"), "K.corrupt.corrupt");
    PlayerPrefs::setBackend(nullptr);
}

TEST(KeptCopyTest, AFileIsMovedBesideTheCopiesBeforeIt) {
    // The process id keeps test runs going on at the same time out of each other's folder.
    const auto dir = std::filesystem::temp_directory_path() / ("talvorin-kept-" + std::to_string(::getpid()));
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    const auto file = dir / "settings.json";
    { std::ofstream(dir / "settings.json.corrupt.4") << "older"; }
    { std::ofstream(file) << "broken"; }
    std::error_code ec;
    // Only copy 4 exists, so the next number is 4 + 1 = 5 although 1 to 3 are free.
    EXPECT_EQ(KeptCopy::moveAside(file, ec), dir / "settings.json.corrupt.5");
    EXPECT_FALSE(ec);
    EXPECT_FALSE(std::filesystem::exists(file));
    std::ifstream older(dir / "settings.json.corrupt.4");
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(older), {}), "older");
    // Nothing to move: the error says so and nothing is made.
    KeptCopy::moveAside(file, ec);
    // The first move left ec clear, so an error seen here can only come from the second call.
    EXPECT_TRUE(ec);
    EXPECT_FALSE(std::filesystem::exists(dir / "settings.json.corrupt.6"));
    std::filesystem::remove_all(dir);
}

} // namespace
