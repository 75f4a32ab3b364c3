#include <gtest/gtest.h>

#include <mutex>
#include <vector>

#include <nlohmann/json.hpp>

#include "ServerHarness.h"
#include "platform/core/Log.h"
#include "server/Tokens.h"

namespace {

TEST(BackupApi, RegisterBackupRestoreRoundTrip) {
    ServerHarness server;
    BackupClient client = server.client();
    const std::string token = client.registerDevice();
    ASSERT_TRUE(Tokens::wellFormed(token)) << token;
    EXPECT_NE(token, client.registerDevice()) << "every registration draws a new token";

    const auto saved = client.backup(token, "talvorin", playerRecord(5000));
    ASSERT_TRUE(saved);
    EXPECT_EQ(saved->status, 200);
    EXPECT_NE(saved->body.find("success"), std::string::npos);

    // The last backup wins; game ids are kept apart.
    ASSERT_EQ(client.backup(token, "talvorin", playerRecord(7000))->status, 200);
    ASSERT_EQ(client.backup(token, "other-game", playerRecord(1))->status, 200);
    const auto restored = client.restore(token, "talvorin");
    ASSERT_TRUE(restored);
    EXPECT_EQ(restored->status, 200);
    EXPECT_EQ(restored->body, playerRecord(7000)) << "the record comes back as it was sent";
    EXPECT_EQ(goldOf(client.restore(token, "other-game")->body), 1);

    // Only the hash of the token is stored.
    EXPECT_TRUE(server.store().hasToken(Tokens::hash(token)));
    EXPECT_FALSE(server.store().hasToken(token));
}

TEST(BackupApi, MultipartFormIsReadLikeUrlEncoded) {
    ServerHarness server;
    BackupClient client = server.client();
    const std::string token = client.registerDevice();
    const httplib::MultipartFormDataItems form = {
        {"token", token, "", ""}, {"game_id", "talvorin", "", ""}, {"data", playerRecord(42), "", ""}};
    const auto saved = client.http().Post("/v1/backup", form);
    ASSERT_TRUE(saved);
    EXPECT_EQ(saved->status, 200);
    EXPECT_EQ(goldOf(client.restore(token, "talvorin")->body), 42);
}

TEST(BackupApi, RestoreWithoutBackupIs404) {
    ServerHarness server;
    BackupClient client = server.client();
    const std::string alice = client.registerDevice("alice");
    const std::string bob = client.registerDevice("bob");
    ASSERT_EQ(client.backup(alice, "talvorin", playerRecord(5000))->status, 200);

    const auto none = client.restore(alice, "never-saved");
    ASSERT_TRUE(none);
    EXPECT_EQ(none->status, 404);
    EXPECT_EQ(none->body.find("success"), std::string::npos);
    // Another player's token reaches only that player's own backups.
    EXPECT_EQ(client.restore(bob, "talvorin")->status, 404);
    ASSERT_EQ(client.backup(bob, "talvorin", playerRecord(1))->status, 200);
    EXPECT_EQ(goldOf(client.restore(alice, "talvorin")->body), 5000);
}

TEST(BackupApi, ConfigAnswersTheRemoteSwitches) {
    ServerConfig config;
    config.enableBanner = true;
    config.enableReward = false;
    config.interPeriod = 60000;
    ServerHarness server(config);
    const auto res = server.client().http().Get("/v1/config");
    ASSERT_TRUE(res);
    EXPECT_EQ(res->status, 200);
    EXPECT_EQ(res->body,
              R"({"EnableInter":"true","EnableReward":"false","EnableBanner":"true","InterPeriod":"60000"})");
    EXPECT_EQ(ServerConfig{}.remoteAnswer(),
              R"({"EnableInter":"true","EnableReward":"true","EnableBanner":"false","InterPeriod":"0"})");
}

// Every refusal: its status, no "success" in the answer, nothing stored, and the server still serves.
TEST(BackupApi, RefusalsStoreNothingAndServingGoesOn) {
    ServerHarness server;
    BackupClient client = server.client();
    const std::string token = client.registerDevice();
    const std::string other = Tokens::generate(); // well formed, never registered
    const std::string record = playerRecord(5000);
    nlohmann::ordered_json wrongType = nlohmann::ordered_json::parse(record);
    wrongType["gold"] = "lots";
    nlohmann::ordered_json missing = nlohmann::ordered_json::parse(record);
    missing.erase("ruby");
    nlohmann::ordered_json tooBig = nlohmann::ordered_json::parse(record);
    tooBig["gold"] = 1LL << 40;

    struct Case {
        const char* what;
        const char* path;
        httplib::Params fields;
        int status;
    };
    const std::vector<Case> cases = {
        {"backup without token", "/v1/backup", {{"game_id", "g"}, {"data", record}}, 401},
        {"backup with unknown token",
         "/v1/backup",
         {{"token", other}, {"game_id", "g"}, {"data", record}},
         401},
        {"backup with upper-case token",
         "/v1/backup",
         {{"token", std::string(64, 'A')}, {"game_id", "g"}, {"data", record}},
         401},
        {"restore without token", "/v1/restore", {{"game_id", "g"}}, 401},
        {"restore with unknown token", "/v1/restore", {{"token", other}, {"game_id", "g"}}, 401},
        {"restore with the token's hash",
         "/v1/restore",
         {{"token", Tokens::hash(token)}, {"game_id", "g"}},
         401},
        {"body over 64 KiB",
         "/v1/backup",
         {{"token", token}, {"game_id", "g"}, {"data", std::string(70 * 1024, 'x')}},
         413},
        {"data not JSON", "/v1/backup", {{"token", token}, {"game_id", "g"}, {"data", "{gold: 5"}}, 400},
        {"data a JSON array", "/v1/backup", {{"token", token}, {"game_id", "g"}, {"data", "[1,2]"}}, 400},
        {"data missing a member",
         "/v1/backup",
         {{"token", token}, {"game_id", "g"}, {"data", missing.dump()}},
         400},
        {"data of a wrong type",
         "/v1/backup",
         {{"token", token}, {"game_id", "g"}, {"data", wrongType.dump()}},
         400},
        {"data out of range",
         "/v1/backup",
         {{"token", token}, {"game_id", "g"}, {"data", tooBig.dump()}},
         400},
        {"no data", "/v1/backup", {{"token", token}, {"game_id", "g"}}, 400},
        {"no game id", "/v1/backup", {{"token", token}, {"data", record}}, 400},
        {"game id with a control character",
         "/v1/backup",
         {{"token", token}, {"game_id", "g\n"}, {"data", record}},
         400},
        {"register without device id", "/v1/register", {}, 400},
        {"register with a long device id", "/v1/register", {{"device_id", std::string(129, 'd')}}, 400},
    };
    for (const Case& c : cases) {
        const auto res = client.post(c.path, c.fields);
        ASSERT_TRUE(res) << c.what;
        EXPECT_EQ(res->status, c.status) << c.what;
        EXPECT_EQ(res->body.find("success"), std::string::npos) << c.what;
        EXPECT_FALSE(server.store().loadBackup(Tokens::hash(token), "g")) << c.what;
        EXPECT_FALSE(server.store().loadBackup(Tokens::hash(other), "g")) << c.what;
    }
    EXPECT_EQ(client.backup(token, "g", record)->status, 200) << "a good request after all the bad ones";
}

TEST(BackupApi, RequestsPastTheRateAre429UntilTimePasses) {
    ServerConfig config;
    config.requestsPerMinute = 30;
    config.registrationsPerMinute = 3;
    ServerHarness server(config);
    BackupClient client = server.client();
    const std::string busy = client.registerDevice("busy");
    const std::string calm = client.registerDevice("calm");
    for (int i = 0; i < 30; ++i)
        ASSERT_EQ(client.backup(busy, "g", playerRecord(i))->status, 200) << i;
    const auto refused = client.backup(busy, "g", playerRecord(999));
    EXPECT_EQ(refused->status, 429);
    EXPECT_EQ(client.restore(busy, "g")->status, 429) << "restores count against the same rate";
    EXPECT_EQ(goldOf(*server.store().loadBackup(Tokens::hash(busy), "g")), 29)
        << "the refused backup is not stored";
    EXPECT_EQ(client.restore(calm, "g")->status, 404) << "each token has its own rate";

    server.advanceMs(2000); // 30 a minute: one more every 2 s
    EXPECT_EQ(client.restore(busy, "g")->status, 200);
    EXPECT_EQ(client.restore(busy, "g")->status, 429);

    // Registration is limited per address: two registered above, one more allowed.
    EXPECT_FALSE(client.registerDevice("third").empty());
    EXPECT_EQ(client.post("/v1/register", {{"device_id", "fourth"}})->status, 429);
}

TEST(BackupApi, LogsNameTokensByHashPrefixOnly) {
    std::mutex mutex;
    std::vector<std::string> lines;
    Log::setSink([&](Log::Level, const std::string& line) {
        std::lock_guard lock(mutex);
        lines.push_back(line);
    });
    std::string token;
    {
        ServerHarness server;
        BackupClient client = server.client();
        token = client.registerDevice();
        client.backup(token, "g", playerRecord(1));
        client.restore(token, "g");
        client.restore(Tokens::generate(), "g");
    }
    Log::setSink({});
    ASSERT_GE(lines.size(), 4u);
    const std::string prefix = Tokens::logName(Tokens::hash(token));
    bool named = false;
    for (const std::string& line : lines) {
        EXPECT_EQ(line.find(token), std::string::npos) << line;
        EXPECT_EQ(line.find(Tokens::hash(token)), std::string::npos) << line;
        named = named || line.find(prefix) != std::string::npos;
    }
    EXPECT_TRUE(named) << "the requests are still told apart in the log";
}

} // namespace
