#include <gtest/gtest.h>

#include <condition_variable>
#include <fstream>
#include <mutex>
#include <thread>
#include <vector>

#include "ServerHarness.h"
#include "ServerProcess.h"

namespace {

// kill -9 in the middle of a burst of backups from several clients: after a restart on the same file every
// acknowledged backup is there (a later one, sent but not yet acknowledged, may be there too).
TEST(Durability, KillDuringBackupBurstLosesNoAcknowledgedBackup) {
    TempDir dir("server-kill");
    const std::string db = (dir.path() / "backups.db").string();
    const std::string config = (dir.path() / "server.json").string();
    std::ofstream(config) << R"({"requestsPerMinute": 1000000})";
    constexpr int clients = 4;
    constexpr int killAfterAcks = 200;

    std::vector<std::string> tokens;
    std::vector<int> acknowledged(clients, 0), sent(clients, 0);
    {
        ServerProcess server({"--db", db, "--config", config});
        ASSERT_NE(server.port(), 0) << "the server did not start";
        BackupClient setup("127.0.0.1", server.port());
        for (int c = 0; c < clients; ++c) {
            tokens.push_back(setup.registerDevice("device-" + std::to_string(c)));
            ASSERT_FALSE(tokens.back().empty());
        }

        std::mutex mutex;
        std::condition_variable progress;
        int totalAcks = 0;
        std::vector<std::thread> threads;
        for (int c = 0; c < clients; ++c)
            threads.emplace_back([&, c] {
                BackupClient client("127.0.0.1", server.port());
                // Each backup holds its running number as gold; the burst ends when the server is gone.
                for (int n = 1; n <= 1'000'000; ++n) {
                    sent[c] = n;
                    const auto res = client.backup(tokens[c], "talvorin", playerRecord(n));
                    if (!res || res->status != 200) return;
                    std::lock_guard lock(mutex);
                    acknowledged[c] = n;
                    ++totalAcks;
                    progress.notify_all();
                }
            });
        {
            std::unique_lock lock(mutex);
            progress.wait(lock, [&] { return totalAcks >= killAfterAcks; });
        }
        server.kill();
        for (auto& t : threads)
            t.join();
    }

    ServerProcess restarted({"--db", db});
    ASSERT_NE(restarted.port(), 0) << "the server did not start again on the same file";
    BackupClient client("127.0.0.1", restarted.port());
    for (int c = 0; c < clients; ++c) {
        const auto res = client.restore(tokens[c], "talvorin");
        ASSERT_TRUE(res);
        ASSERT_EQ(res->status, 200) << "client " << c;
        const int gold = goldOf(res->body);
        EXPECT_GE(gold, acknowledged[c]) << "client " << c << " lost an acknowledged backup";
        EXPECT_LE(gold, sent[c]) << "client " << c;
    }
}

// What the operator gets wrong keeps the server from starting, rather than serving with other values.
TEST(ServerExecutable, RefusesToStartOnABadSetting) {
    TempDir dir("server-bad");
    const std::string config = (dir.path() / "server.json").string();
    std::ofstream(config) << R"({"requestsPerMinute": 0})";
    const std::string db = (dir.path() / "backups.db").string();
    const std::vector<std::vector<std::string>> cases = {
        {"--db", db, "--config", config},
        {"--db", db, "--config", (dir.path() / "missing.json").string()},
        {"--db", (dir.path() / "no-such-folder" / "backups.db").string()},
    };
    for (const auto& options : cases) {
        ServerProcess server(options);
        EXPECT_EQ(server.port(), 0) << options.back();
    }
    ServerProcess good({"--db", db});
    EXPECT_NE(good.port(), 0);
}

} // namespace
