#include <gtest/gtest.h>

#include <algorithm>

#include "model/ads/MyAdsManager.h"
#include "model/online/OnlineSettings.h"
#include "model/online/RemoteConfigManager.h"
#include "online/HeldHttpClient.h"
#include "online/OnlineFixture.h"
#include "platform/net/Http.h"
#include "platform/services/Reachability.h"
#include "support/TestEngine.h"

namespace {

const char* const wellFormed =
    R"({"EnableInter":"false","EnableReward":"FALSE","EnableBanner":"True","InterPeriod":"60000"})";

// A start of the game whose remote configuration goes through a transport the test answers.
class RemoteConfigTest : public ::testing::Test {
  public:
    explicit RemoteConfigTest(bool online = true) {
        auto held = std::make_unique<HeldHttpClient>();
        client = held.get();
        Http::install(std::move(held));
        Reachability::setReachable(online);
    }
    ~RemoteConfigTest() override {
        t.reset();
        Http::install(nullptr);
        Reachability::resetStatics();
        OnlineSettings::resetStatics();
    }
    void start() { t = std::make_unique<TestEngine>(); }
    RemoteConfigManager& remote() { return *RemoteConfigManager::current(); }
    MyAdsManager::Parts ads() { return MyAdsManager::current()->parts(); }
    bool logged(const std::string& line) {
        const auto& lines = t->logLines();
        return std::find(lines.begin(), lines.end(), line) != lines.end();
    }

    HeldHttpClient* client = nullptr;
    std::unique_ptr<TestEngine> t;
};

TEST_F(RemoteConfigTest, EachOutcomeOfTheFetchIsLoggedAndOnlySuccessChangesTheAds) {
    const MyAdsManager::Parts defaults;
    const struct {
        const char* what;
        HttpResponse answer;
        std::vector<std::string> lines;
        bool applied;
    } cases[] = {
        {"success", {false, "", 200, wellFormed, {}}, {"Fetch completed successfully!"}, true},
        {"no network",
         {true, "refused", 0, "", {}},
         {"Fetch encountered an error.", "Fetch failed for unknown reason"},
         false},
        {"throttled",
         {false, "", 429, "slow down", {{"retry-after", "30"}}},
         {"Fetch encountered an error.", "Fetch throttled until 03/10/2026 12:00:30"},
         false},
        {"a server error page",
         {false, "", 500, "<html>", {}},
         {"Fetch encountered an error.", "Fetch failed for unknown reason"},
         false},
        {"not JSON",
         {false, "", 200, "EnableInter=false", {}},
         {"Fetch encountered an error.", "Fetch failed for unknown reason"},
         false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        auto held = std::make_unique<HeldHttpClient>();
        client = held.get();
        Http::install(std::move(held));
        start();
        ASSERT_EQ(client->sent().size(), 1u);
        EXPECT_EQ(client->sent()[0].request.method, HttpRequest::Method::Get);
        EXPECT_EQ(client->sent()[0].request.url, std::string(OnlineSettings::defaultServer) + "/v1/config");
        client->answer(0, c.answer);
        t->engine().stepFixed();
        for (const std::string& line : c.lines)
            EXPECT_TRUE(logged(line)) << line;
        const MyAdsManager::Parts now = ads();
        EXPECT_EQ(now.enableInter, c.applied ? false : defaults.enableInter);
        EXPECT_EQ(now.enableReward, c.applied ? false : defaults.enableReward);
        EXPECT_EQ(now.enableBanner, c.applied ? true : defaults.enableBanner);
        EXPECT_EQ(now.interPeriod, c.applied ? 60000 : defaults.interPeriod);
        if (c.applied) {
            EXPECT_TRUE(logged("Remote data loaded and ready (last fetch time 03/10/2026 12:00:00)."));
        }
        // Once per run, whatever came of it.
        t->advance(30.0f);
        EXPECT_EQ(client->sent().size(), 1u);
        t.reset();
    }
}

TEST_F(RemoteConfigTest, ValuesAreReadAsTheyComeAndABadSwitchStopsTheRest) {
    const struct {
        const char* body;
        bool enableInter, enableReward;
        int64_t interPeriod;
    } cases[] = {
        {R"({"EnableInter":"false","EnableReward":"false","EnableBanner":"false","InterPeriod":45000})",
         false, false, 45000},
        {R"({"EnableInter":"FALSE","EnableReward":"maybe","EnableBanner":"true","InterPeriod":"1"})", false,
         true, 0},
        {R"({"EnableInter":"true","EnableReward":"false","EnableBanner":"false","InterPeriod":"soon"})", true,
         false, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.body);
        auto held = std::make_unique<HeldHttpClient>();
        client = held.get();
        Http::install(std::move(held));
        start();
        client->answer(0, 200, c.body);
        t->engine().stepFixed();
        EXPECT_EQ(ads().enableInter, c.enableInter);
        EXPECT_EQ(ads().enableReward, c.enableReward);
        EXPECT_EQ(ads().interPeriod, c.interPeriod);
        t.reset();
    }
}

class OfflineStartTest : public RemoteConfigTest {
  public:
    OfflineStartTest() : RemoteConfigTest(false) {}
};

TEST_F(OfflineStartTest, TheFetchWaitsForTheFirstFrameWithNetworkAndHappensOnce) {
    start();
    t->advance(5.0f);
    EXPECT_TRUE(remote().isRemoteReady());
    EXPECT_FALSE(RemoteConfigManager::isInited());
    EXPECT_TRUE(client->sent().empty());
    Reachability::setReachable(true);
    t->engine().stepFixed();
    ASSERT_EQ(client->sent().size(), 1u);
    EXPECT_TRUE(RemoteConfigManager::isInited());
    client->answer(0, 200, wellFormed);
    t->advance(1.0f);
    EXPECT_EQ(ads().interPeriod, 60000);
    // Losing and finding the network again, or a new scene, fetches nothing more.
    Reachability::setReachable(false);
    t->advance(1.0f);
    Reachability::setReachable(true);
    SceneManager::loadScene("MainMenu");
    t->advance(1.0f);
    EXPECT_EQ(client->sent().size(), 1u);
    // A silent server: the fetch gives up after the time-out, once.
    t.reset();
    auto held = std::make_unique<HeldHttpClient>();
    client = held.get();
    Http::install(std::move(held));
    start();
    t->advance(11.0f);
    EXPECT_TRUE(logged("Fetch canceled."));
    client->answer(0, 200, wellFormed);
    t->advance(1.0f);
    EXPECT_EQ(ads().interPeriod, MyAdsManager::Parts{}.interPeriod);
}

TEST_F(RemoteConfigTest, AnUnusableServerAddressKeepsTheClientAndTheAdsUnready) {
    OnlineSettings::setServer("ftp://127.0.0.1/");
    start();
    t->advance(5.0f);
    EXPECT_FALSE(remote().isRemoteReady());
    EXPECT_TRUE(client->sent().empty());
    EXPECT_TRUE(logged("Could not resolve all remote config dependencies: InvalidServerAddress"));
    EXPECT_FALSE(MyAdsManager::current()->isInited());
}

TEST(RemoteConfigOverTheNetworkTest, TheServersConfigurationReachesTheAdsOnce) {
    OnlineSetup online;
    online.server.config =
        R"({"EnableInter":"true","EnableReward":"true","EnableBanner":"false","InterPeriod":"60000"})";
    TestEngine t;
    ASSERT_TRUE(OnlineSetup::pollUntil(t.engine(),
                                       [] { return MyAdsManager::current()->parts().interPeriod == 60000; }));
    t.advance(2.0f);
    ASSERT_TRUE(OnlineSetup::pollUntil(t.engine(), &OnlineSetup::settled));
    EXPECT_EQ(online.server.configs, 1);
    EXPECT_TRUE(MyAdsManager::current()->parts().enableReward);
    EXPECT_FALSE(MyAdsManager::current()->parts().enableBanner);
}

} // namespace
