#include <gtest/gtest.h>

#include <set>
#include <thread>
#include <vector>

#include <nlohmann/json.hpp>

#include "ServerHarness.h"
#include "server/ListenAddress.h"
#include "server/RateLimiter.h"
#include "server/RecordShape.h"
#include "server/ServerConfig.h"
#include "server/Tokens.h"

namespace {

TEST(Tokens, AreRandom64HexAndStoredAsSha256) {
    std::set<std::string> seen;
    for (int i = 0; i < 100; ++i) {
        const std::string t = Tokens::generate();
        EXPECT_TRUE(Tokens::wellFormed(t)) << t;
        seen.insert(t);
    }
    EXPECT_EQ(seen.size(), 100u);
    EXPECT_EQ(Tokens::hash("abc"), "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad");
    EXPECT_EQ(Tokens::logName(Tokens::hash("abc")), "token#ba7816bf");
    for (const std::string& bad :
         {std::string(63, 'a'), std::string(65, 'a'), std::string(64, 'g'), std::string()})
        EXPECT_FALSE(Tokens::wellFormed(bad)) << bad;
}

TEST(RateLimiter, RefillsOneRequestPerShareOfTheMinute) {
    int64_t now = 0;
    RateLimiter limiter(30, [&] { return now; });
    for (int i = 0; i < 30; ++i)
        ASSERT_TRUE(limiter.allow("a")) << i;
    EXPECT_FALSE(limiter.allow("a"));
    EXPECT_TRUE(limiter.allow("b"));
    now += 1999;
    EXPECT_FALSE(limiter.allow("a")) << "not quite 2 s";
    now += 1;
    EXPECT_TRUE(limiter.allow("a"));
    EXPECT_FALSE(limiter.allow("a"));
    now += 10 * 60'000;
    for (int i = 0; i < 30; ++i)
        ASSERT_TRUE(limiter.allow("a")) << "a long pause fills the bucket, no more: " << i;
    EXPECT_FALSE(limiter.allow("a"));
    EXPECT_THROW(RateLimiter(0, [] { return int64_t{0}; }), std::invalid_argument);
}

TEST(RateLimiter, CountsEveryRequestAcrossThreads) {
    const int64_t now = 0;
    RateLimiter limiter(1000, [&] { return now; });
    std::atomic<int> allowed{0};
    std::vector<std::thread> threads;
    for (int t = 0; t < 8; ++t)
        threads.emplace_back([&] {
            for (int i = 0; i < 500; ++i)
                if (limiter.allow("shared")) ++allowed;
        });
    for (auto& t : threads)
        t.join();
    EXPECT_EQ(allowed.load(), 1000);
}

TEST(ServerConfig, ReadsSwitchesAndLimitsAndNamesWhatIsWrong) {
    const ServerConfig c = ServerConfig::fromText(R"({"EnableInter":"FALSE","EnableReward":true,
        "EnableBanner":"true","InterPeriod":"45000","requestsPerMinute":60,"registrationsPerMinute":5})");
    EXPECT_FALSE(c.enableInter);
    EXPECT_TRUE(c.enableReward);
    EXPECT_TRUE(c.enableBanner);
    EXPECT_EQ(c.interPeriod, 45000);
    EXPECT_EQ(c.requestsPerMinute, 60);
    EXPECT_EQ(c.registrationsPerMinute, 5);

    const std::pair<const char*, const char*> bad[] = {
        {"{", "not JSON"},
        {"[]", "a JSON object"},
        {R"({"EnableInter":"yes"})", "EnableInter"},
        {R"({"InterPeriod":-1})", "InterPeriod"},
        {R"({"InterPeriod":"12s"})", "InterPeriod"},
        {R"({"requestsPerMinute":0})", "requestsPerMinute"},
        {R"({"requestsPerMinute":1.5})", "requestsPerMinute"},
        {R"({"InterPerod":1})", "unknown member \"InterPerod\""},
    };
    for (const auto& [text, named] : bad) {
        try {
            ServerConfig::fromText(text, "server.json");
            ADD_FAILURE() << text << " was accepted";
        } catch (const std::runtime_error& e) {
            EXPECT_NE(std::string(e.what()).find(named), std::string::npos) << e.what();
            EXPECT_NE(std::string(e.what()).find("server.json"), std::string::npos) << e.what();
        }
    }
}

TEST(ListenAddress, ParsesHostAndPort) {
    const auto v4 = ListenAddress::parse("127.0.0.1:0");
    ASSERT_TRUE(v4);
    EXPECT_EQ(v4->host, "127.0.0.1");
    EXPECT_EQ(v4->port, 0);
    const auto v6 = ListenAddress::parse("[::1]:8787");
    ASSERT_TRUE(v6);
    EXPECT_EQ(v6->host, "::1");
    EXPECT_EQ(v6->text(), "[::1]:8787");
    for (const char* bad :
         {"", "8787", ":8787", "host:", "host:65536", "host:-1", "host:80x", "::1:80", "[]:80"})
        EXPECT_FALSE(ListenAddress::parse(bad)) << bad;
}

TEST(RecordShape, AcceptsWhatTheGameWritesAndNewerMembers) {
    EXPECT_EQ(RecordShape::problemOf(playerRecord(5000)), "");
    nlohmann::ordered_json newer = nlohmann::ordered_json::parse(playerRecord(1));
    newer["petName"] = "Rex";
    EXPECT_EQ(RecordShape::problemOf(newer.dump()), "");
    EXPECT_EQ(RecordShape::problemOf("{}"), "missing member \"name\"");
    nlohmann::ordered_json badList = nlohmann::ordered_json::parse(playerRecord(1));
    badList["dailyGift"][3] = "x";
    EXPECT_NE(RecordShape::problemOf(badList.dump()).find("dailyGift[3]"), std::string::npos);
}

} // namespace
