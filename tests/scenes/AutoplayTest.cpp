#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <regex>

#include "model/holder/DataHolder.h"
#include "model/level/LevelData.h"
#include "model/progression/PlayerData.h"
#include "platform/core/Clock.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/store/MemoryPrefs.h"
#include "play/hero/Hero.h"
#include "play/level/GameManager.h"
#include "play/pickups/RubyEat.h"
#include "play/run/LevelRun.h"
#include "support/PlayerSetup.h"
#include "support/SharedPrefs.h"
#include "ui/result/LevelUpPopup.h"
#include "ui/result/ResultPayout.h"
#include "ui/scenes/AutoplaySession.h"

namespace {

int enemiesOf(int map, int level) {
    const auto data = LevelData::load(map, level);
    return LevelData::enemyCount(data->turn1) + LevelData::enemyCount(data->turn2) +
           LevelData::enemyCount(data->turn3) + LevelData::enemyCount(data->boss);
}

nlohmann::json storedPlayer(MemoryPrefs& store) {
    return nlohmann::json::parse(store.get("PlayerData")->stringValue);
}

// A save past the tutorial.
std::shared_ptr<MemoryPrefs> veteranStore() {
    auto store = std::make_shared<MemoryPrefs>();
    store->set("theFirstGamePlay", PrefValue::ofInt(1));
    return store;
}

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

    std::vector<AutoPilot::Result> series(std::shared_ptr<MemoryPrefs> store, uint64_t seed, int runs,
                                          AutoplaySession::Summary& summary) {
        AutoplaySession::Options options;
        options.seed = seed;
        std::vector<AutoPilot::Result> results;
        summary = AutoplaySession::runSeries(std::make_unique<SharedPrefs>(store), options, runs,
                                             [&](const AutoPilot::Result& r) { results.push_back(r); });
        return results;
    }
};

// A player on a fresh save: the first level is the tutorial, which restarts as the real 1-1. Its kills
// are not the level's.
TEST_F(AutoplayTest, FromAFreshSaveThePilotClearsTheTutorialThenWinsTheFirstLevel) {
    auto store = std::make_shared<MemoryPrefs>();
    AutoplaySession::Options options;
    options.seed = 7;
    const AutoPilot::Result result = AutoplaySession::run(std::make_unique<SharedPrefs>(store), options);
    ASSERT_TRUE(store->get("theFirstGamePlay").has_value());
    EXPECT_EQ(store->get("theFirstGamePlay")->intValue, 1) << "the tutorial was not cleared";
    EXPECT_EQ(result.outcome, "win") << result.line();
    EXPECT_GE(result.stars, 1);
    EXPECT_EQ(result.kills, enemiesOf(1, 1)) << result.line();
    EXPECT_GT(result.exp, 0);
    EXPECT_GT(result.gold, 0);
    // The result's payouts were saved as a player's would be, and the star rule was tapped through.
    EXPECT_GE(storedPlayer(*store)["totalLevelPassed"].get<int>(), 1);
    EXPECT_EQ(store->get("gameResultTutorial")->intValue, 1);
}

// One kill short of a level: the level-up popup shows at the result, the pilot closes it, and its reward
// is in what the run reports and in the saved record.
TEST_F(AutoplayTest, ALevelUpDuringTheRunIsPaidClosedAndCounted) {
    auto store = veteranStore();
    AutoplaySession::Options options;
    options.seed = 3;
    std::unique_ptr<Engine> engine =
        AutoplaySession::openLevel(std::make_unique<SharedPrefs>(store), options);
    PlayerData& player = *DataHolder::current()->playerData();
    setUpPlayer(player, {{"exp", player.getNextLevelExp() - 1}});
    player.save();
    const int goldBefore = player.gold();
    const int rubyBefore = player.ruby();

    AutoPilot pilot;
    const AutoPilot::Result result = pilot.play(*engine);
    ASSERT_EQ(result.outcome, "win") << result.line();
    ASSERT_NE(pilot.levelRun(), nullptr);
    const int reached = player.level();
    ASSERT_GE(reached, 1);
    EXPECT_EQ(result.gold, pilot.levelRun()->earnedCoin() + LevelUpPopup::rewardGold(reached) +
                               ResultPayout::starBonus[static_cast<std::size_t>(result.stars)])
        << result.line();
    EXPECT_EQ(result.ruby, pilot.levelRun()->earnedRuby() + LevelUpPopup::rewardRuby(reached))
        << result.line();
    EXPECT_FALSE(LevelUpPopup::current()->parts().group->activeSelf()) << "the popup was left open";
    const nlohmann::json saved = storedPlayer(*store);
    EXPECT_EQ(saved["gold"].get<int>(), goldBefore + result.gold);
    EXPECT_EQ(saved["ruby"].get<int>(), rubyBefore + result.ruby);
}

TEST_F(AutoplayTest, ASeriesReportsEachRunAndSumsThemUp) {
    AutoplaySession::Summary summary;
    const auto results = series(std::make_shared<MemoryPrefs>(), 5, 3, summary);
    ASSERT_EQ(results.size(), 3u);
    int wins = 0;
    int byStars[4] = {};
    int timeLeft = 0;
    for (const AutoPilot::Result& r : results) {
        ASSERT_EQ(r.outcome, "win") << r.line();
        // Only the first run of a fresh save has the tutorial before it; none counts its kills.
        EXPECT_EQ(r.kills, enemiesOf(1, 1)) << r.line();
        ++wins;
        ++byStars[r.stars];
        timeLeft += r.timeLeft;
    }
    EXPECT_GT(results[0].frames, results[1].frames) << "the tutorial opens the first run only";
    EXPECT_EQ(summary.runs, 3);
    EXPECT_EQ(summary.wins, wins);
    EXPECT_EQ(summary.stars3, byStars[3]);
    EXPECT_EQ(summary.stars2, byStars[2]);
    EXPECT_EQ(summary.stars1, byStars[1]);
    EXPECT_DOUBLE_EQ(summary.meanTimeLeft(), static_cast<double>(timeLeft) / wins);
    EXPECT_TRUE(
        std::regex_match(summary.line(), std::regex("summary runs=3 wins=\\d+ stars3=\\d+ stars2=\\d+ "
                                                    "stars1=\\d+ mean_time_left=\\d+\\.\\d")))
        << summary.line();
}

TEST_F(AutoplayTest, TheSameSeedPlaysTheSameSeries) {
    AutoplaySession::Summary first;
    AutoplaySession::Summary second;
    const auto a = series(std::make_shared<MemoryPrefs>(), 11, 2, first);
    const auto b = series(std::make_shared<MemoryPrefs>(), 11, 2, second);
    ASSERT_EQ(a.size(), 2u);
    ASSERT_EQ(b.size(), 2u);
    for (std::size_t i = 0; i < a.size(); ++i)
        EXPECT_EQ(a[i].line(), b[i].line()) << "run " << i + 1;
    EXPECT_EQ(first.line(), second.line());
}

TEST_F(AutoplayTest, TheSummaryAveragesTheTimeLeftOfWonRunsOnly) {
    auto run = [](const char* outcome, int stars, int timeLeft) {
        AutoPilot::Result r;
        r.outcome = outcome;
        r.stars = stars;
        r.timeLeft = timeLeft;
        return r;
    };
    struct Case {
        std::vector<AutoPilot::Result> runs;
        const char* line;
    };
    const Case cases[] = {
        {{run("win", 3, 150), run("win", 2, 45), run("lose", 0, 0)},
         "summary runs=3 wins=2 stars3=1 stars2=1 stars1=0 mean_time_left=97.5"},
        {{run("lose", 0, 0), run("error", 0, 0)},
         "summary runs=2 wins=0 stars3=0 stars2=0 stars1=0 mean_time_left=0.0"},
        {{run("win", 1, 10), run("win", 1, 11), run("win", 1, 11)},
         "summary runs=3 wins=3 stars3=0 stars2=0 stars1=3 mean_time_left=10.7"},
    };
    for (const Case& c : cases) {
        AutoplaySession::Summary summary;
        for (const AutoPilot::Result& r : c.runs)
            summary.add(r);
        EXPECT_EQ(summary.line(), c.line);
    }
}

// A ruby left hanging in the air beside the hero: the pilot stands under it and jumps for it.
TEST_F(AutoplayTest, ThePilotJumpsForARubyInTheAir) {
    AutoplaySession::Options options;
    std::unique_ptr<Engine> engine =
        AutoplaySession::openLevel(std::make_unique<SharedPrefs>(veteranStore()), options);
    AutoPilot pilot;
    GameManager& gm = *GameManager::current();
    // The opening ends by showing the hand that invites the player on.
    for (int i = 0; i < 60 * 5 && !gm.parts().hand->activeSelf(); ++i) {
        ASSERT_FALSE(pilot.beforeFrame());
        engine->stepFixed();
    }
    ASSERT_FALSE(gm.run().gamePaused()) << "the level never began";
    RubyEat& ruby = *gm.parts()._rubies.front();
    Random::forceNext({0}); // the high place
    ruby.onReady(gm.parts().hero->transform().position().x + 2.0f);
    ASSERT_GT(ruby.transform().position().y, 2.0f);
    for (int i = 0; i < 60 * 4 && ruby.canEat(); ++i) {
        ASSERT_FALSE(pilot.beforeFrame());
        engine->stepFixed();
    }
    EXPECT_EQ(gm.run().earnedRuby(), 1);
}

// A level that cannot be played is an error, and an error ends a series.
TEST_F(AutoplayTest, AMissingLevelIsReportedNotPlayed) {
    AutoplaySession::Options options;
    options.map = 3; // where the last level's "next" leads
    options.level = 1;
    std::vector<AutoPilot::Result> results;
    const AutoplaySession::Summary summary =
        AutoplaySession::runSeries(std::make_unique<MemoryPrefs>(), options, 3,
                                   [&](const AutoPilot::Result& r) { results.push_back(r); });
    ASSERT_EQ(results.size(), 1u);
    EXPECT_EQ(results[0].outcome, "error");
    EXPECT_NE(results[0].reason.find("Level data missing: 3-1"), std::string::npos) << results[0].reason;
    EXPECT_EQ(results[0].line().rfind("result=error reason=", 0), 0u);
    EXPECT_EQ(summary.line(), "summary runs=1 wins=0 stars3=0 stars2=0 stars1=0 mean_time_left=0.0");
}

} // namespace
