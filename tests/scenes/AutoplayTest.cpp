#include <gtest/gtest.h>

#include "platform/core/Clock.h"
#include "platform/core/Log.h"
#include "platform/store/MemoryPrefs.h"
#include "scenes/AutoplaySession.h"
#include "support/SharedPrefs.h"

namespace {

class AutoplayTest : public ::testing::Test {
protected:
    void SetUp() override {
        Clock::setFixedLocal({2026, 3, 10, 12, 0, 0});
        Log::setSink([](Log::Level, const std::string&) {});
    }
    void TearDown() override {
        Log::setSink(nullptr);
        Clock::useSystem();
    }
};

// A player on a fresh save: the first level is the tutorial, which restarts as the real 1-1.
TEST_F(AutoplayTest, FromAFreshSaveThePilotClearsTheTutorialThenWinsTheFirstLevel) {
    auto store = std::make_shared<MemoryPrefs>();
    AutoplaySession::Options options;
    options.seed = 7;
    const AutoPilot::Result result = AutoplaySession::run(std::make_unique<SharedPrefs>(store), options);
    ASSERT_TRUE(store->get("theFirstGamePlay").has_value());
    EXPECT_EQ(store->get("theFirstGamePlay")->intValue, 1) << "the tutorial was not cleared";
    EXPECT_EQ(result.outcome, "win") << result.line();
    EXPECT_GE(result.stars, 1);
    EXPECT_GT(result.kills, 0);
    EXPECT_GT(result.exp, 0);
    EXPECT_GT(result.gold, 0);
    // The result's payouts were saved as a player's would be.
    const std::string player = store->get("PlayerData")->stringValue;
    EXPECT_EQ(player.find("\"totalLevelPassed\":0"), std::string::npos) << player;
}

TEST_F(AutoplayTest, TheSameSeedPlaysTheSameLevel) {
    AutoplaySession::Options options;
    options.seed = 11;
    const std::string first = AutoplaySession::run(std::make_unique<MemoryPrefs>(), options).line();
    const std::string second = AutoplaySession::run(std::make_unique<MemoryPrefs>(), options).line();
    EXPECT_EQ(first, second);
}

TEST_F(AutoplayTest, AMissingLevelIsReportedNotPlayed) {
    AutoplaySession::Options options;
    options.map = 3; // where the last level's "next" leads
    options.level = 1;
    const AutoPilot::Result result = AutoplaySession::run(std::make_unique<MemoryPrefs>(), options);
    EXPECT_EQ(result.outcome, "error");
    EXPECT_NE(result.reason.find("Level data missing: 3-1"), std::string::npos) << result.reason;
    EXPECT_EQ(result.line().rfind("result=error reason=", 0), 0u);
}

} // namespace
