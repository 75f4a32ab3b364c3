/*
 * Checks that a data folder has one lock holder at a time and that a folder which does not exist
 * is reported as an error. The lock lives as long as its DataFolderLock object, so the tests steer
 * it by scope. The process id in the folder names keeps test runs going on side by side apart.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <unistd.h>

#include "platform/store/DataFolderLock.h"
#include "platform/store/SqlitePrefs.h"

namespace {

TEST(DataFolderLockTest, OneHolderAtATimeAndTheFolderIsFreeOnceItLets) {
    const auto dir = std::filesystem::temp_directory_path() / ("talvorin-lock-" + std::to_string(::getpid()));
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    {
        // Leaving this block destroys both objects, which is what frees the folder for the next
        // opening.
        DataFolderLock first(dir);
        ASSERT_TRUE(first.held());
        EXPECT_EQ(first.file(), dir / "prefs.lock");
        // A second opening is refused at once, even within one process: flock holds per open file.
        DataFolderLock second(dir);
        EXPECT_FALSE(second.held());
    }
    DataFolderLock again(dir);
    EXPECT_TRUE(again.held());
    EXPECT_TRUE(std::filesystem::exists(dir / "prefs.lock")) << "the lock file stays for the next game";
    std::filesystem::remove_all(dir);
}

TEST(DataFolderLockTest, AFolderThatIsNotThereNamesTheLockFile) {
    const auto dir =
        std::filesystem::temp_directory_path() / ("talvorin-nolock-" + std::to_string(::getpid()));
    std::filesystem::remove_all(dir);
    try {
        DataFolderLock lock(dir);
        FAIL() << "locked in a folder that does not exist";
    } catch (const StoreError& e) {
        // The message must carry both the full path of the lock file and the system's reason.
        EXPECT_NE(std::string(e.what()).find((dir / "prefs.lock").string()), std::string::npos) << e.what();
        EXPECT_NE(std::string(e.what()).find("No such file"), std::string::npos) << e.what();
    }
    // The failed attempt must not have created the folder.
    EXPECT_FALSE(std::filesystem::exists(dir));
}

} // namespace
