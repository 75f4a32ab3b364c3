#include <gtest/gtest.h>

#include <cstdio>
#include <fcntl.h>
#include <filesystem>
#include <random>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include "crash/SaveAudit.h"
#include "model/items/MainItemsDefine.h"
#include "model/level/LevelData.h"
#include "platform/core/Resources.h"

extern char** environ;

namespace {

constexpr int series = 10; // fresh saves, each starting with a first start
constexpr int killsPerSeries = 10;
constexpr int runsPerSeries = 24; // two starts a day: the second one must run no daily reset
// A first start and its rounds write about 330 times, a later start about 180: most runs die somewhere,
// a first start often before its one commit.
constexpr int writesPerRun = 200;

struct DriverRun {
    bool killed = false;
    bool clean = false;
    int status = 0;
};

DriverRun runDriver(const std::filesystem::path& dataDir, int day, int killAt, uint64_t seed) {
    const std::string args[] = {TALVORIN_CRASH_DRIVER, TALVORIN_ASSETS_DIR,    dataDir.string(),
                                std::to_string(day),   std::to_string(killAt), std::to_string(seed)};
    std::vector<char*> argv;
    for (const std::string& a : args)
        argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    posix_spawn_file_actions_t quiet;
    posix_spawn_file_actions_init(&quiet);
    posix_spawn_file_actions_addopen(&quiet, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&quiet, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    pid_t pid = 0;
    const int rc = posix_spawn(&pid, argv[0], &quiet, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&quiet);
    DriverRun run;
    if (rc != 0) return run;
    waitpid(pid, &run.status, 0);
    run.killed = WIFSIGNALED(run.status) && WTERMSIG(run.status) == SIGKILL;
    run.clean = WIFEXITED(run.status) && WEXITSTATUS(run.status) == 0;
    return run;
}

} // namespace

// The game killed (SIGKILL) at seeded points of its first start, new days, payouts, sales, upgrades and
// level-ups: after every kill the save must be whole.
TEST(CrashConsistencyTest, EveryKillLeavesAConsistentSave) {
    Resources::setRoot(TALVORIN_ASSETS_DIR);
    std::vector<std::string> levelCodes;
    for (const auto& level : LevelData::loadAuthoredList())
        levelCodes.push_back(level->code);
    MainItemsDefine catalogue;
    catalogue.load();
    ASSERT_FALSE(catalogue.resourceItem.empty());

    const auto root =
        std::filesystem::temp_directory_path() / ("talvorin-crash-" + std::to_string(::getpid()));
    std::mt19937 rng(20260301);
    int kills = 0;
    int cleanRuns = 0;
    int inconsistent = 0;
    for (int s = 0; s < series; ++s) {
        const auto dir = root / std::to_string(s);
        std::filesystem::remove_all(dir);
        SaveAudit audit(levelCodes, catalogue.resourceItem[0].code, catalogue.resourceItem[0].sellValue);
        int seriesKills = 0;
        for (int r = 0; r < runsPerSeries && seriesKills < killsPerSeries; ++r) {
            const int killAt = std::uniform_int_distribution<int>(1, writesPerRun)(rng);
            const DriverRun run = runDriver(dir, r / 2, killAt, 1000u * s + r);
            ASSERT_TRUE(run.killed || run.clean)
                << "series " << s << " run " << r << ": status " << run.status;
            seriesKills += run.killed;
            cleanRuns += run.clean;
            const std::vector<std::string> problems = audit.check(dir / "prefs.db");
            if (problems.empty()) continue;
            ++inconsistent;
            std::string list;
            for (const std::string& p : problems)
                list += "\n  " + p;
            ADD_FAILURE() << "series " << s << " run " << r << " (killed at write " << killAt << "):" << list;
        }
        kills += seriesKills;
    }
    std::filesystem::remove_all(root);
    std::printf("crash test: %d kills, %d clean runs, %d inconsistent saves\n", kills, cleanRuns,
                inconsistent);
    EXPECT_GE(kills, series * killsPerSeries / 2);
    EXPECT_EQ(inconsistent, 0);
}
