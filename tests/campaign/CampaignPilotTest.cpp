/*
 * Plays whole campaigns without a person and checks the attempts, the report lines and the save
 * they leave behind. Each campaign gets a store, options with a seed and a limit on attempts, and
 * a callback that collects the printed lines; the report comes back in the Played result. Clock
 * and log are shared by the whole process, so they are set before each test and given back after
 * it. The last test calls the energy steps directly on a game of its own.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include <nlohmann/json.hpp>

#include "model/holder/DataHolder.h"
#include "model/progression/CountDownEnergy.h"
#include "model/progression/Inventory.h"
#include "model/progression/PlayerData.h"
#include "model/progression/SkillData.h"
#include "platform/core/Clock.h"
#include "platform/core/Log.h"
#include "platform/store/MemoryPrefs.h"
#include "support/PlayerSetup.h"
#include "support/SharedPrefs.h"
#include "support/TestEngine.h"
#include "ui/autopilot/CampaignPilot.h"
#include "ui/levelmap/PrePlay.h"
#include "ui/scenes/AutoplaySession.h"

namespace {
class CampaignPilotTest : public ::testing::Test {
  protected:
    void SetUp() override {
        Clock::setFixedLocal({2026, 3, 10, 12, 0, 0});
        Log::setSink([](Log::Level, const std::string&) {});
    }
    void TearDown() override {
        Log::setSink(nullptr);
        Clock::useSystem();
    }

    // The store stays with the caller, so a test can read the save after the campaign is over. The
    // full result is handed out only when a test asks for it.
    std::vector<std::string> campaign(std::shared_ptr<MemoryPrefs> store,
                                      const CampaignPilot::Options& options,
                                      CampaignPilot::Played* played = nullptr) {
        // Set again for each campaign, because waiting for energy moves the clock on. A second
        // campaign in the same test would otherwise start at another time and could not be
        // compared with the first.
        Clock::setFixedLocal({2026, 3, 10, 12, 0, 0});
        std::vector<std::string> lines;
        CampaignPilot::Played result =
            AutoplaySession::runCampaign(std::make_unique<SharedPrefs>(store), options,
                                         [&](const std::string& line) { lines.push_back(line); });
        if (played != nullptr) *played = std::move(result);
        return lines;
    }

    static nlohmann::json stored(MemoryPrefs& store, const char* record) {
        // The saved record is a JSON text held as a string. The record must exist, since the
        // result of get is dereferenced unchecked, and text that is not JSON throws.
        return nlohmann::json::parse(store.get(record)->stringValue);
    }
};

// A short campaign from a fresh save: the tutorial and the first levels, then the pilot stops; the same
// seed plays it again line for line.
TEST_F(CampaignPilotTest, TheSameSeedPlaysTheSameCampaign) {
    CampaignPilot::Options options;
    options.seed = 3;
    options.maxRuns = 3;
    CampaignPilot::Played played;
    const auto first = campaign(std::make_shared<MemoryPrefs>(), options, &played);
    const auto again = campaign(std::make_shared<MemoryPrefs>(), options);
    EXPECT_EQ(first, again);
    ASSERT_EQ(played.report.attempts().size(), 3u);
    EXPECT_FALSE(played.broken);
    const CampaignAttempt& opening = played.report.attempts().front();
    EXPECT_EQ(opening.name(), "1-1");
    EXPECT_EQ(opening.tryNumber, 1);
    EXPECT_TRUE(opening.won()) << opening.line();
    ASSERT_GE(first.size(), 5u);
    EXPECT_EQ(first[0], opening.line());
    EXPECT_EQ(first[3].rfind("chapter=1 difficulty=0 levels=", 0), 0u) << first[3];
    EXPECT_EQ(first.back().rfind("campaign policy=balanced difficulty=0 seed=3 attempts=3 ", 0), 0u)
        << first.back();
    // Each attempt was paid with energy as the level map pays it.
    EXPECT_NE(first[0].find(" energy="), std::string::npos);
}

// Aiming for normal, the player first clears chapter 1 on easy up to 1-20 (normal stays locked until then),
// then starts normal at 1-1.
TEST_F(CampaignPilotTest, ANormalCampaignClearsTheChapterOnEasyFirst) {
    CampaignPilot::Options options;
    options.seed = 2;
    options.difficulty = 1;
    // Clearing 20 easy levels takes at least 20 attempts and the first normal one makes 21, so 9
    // are left for lost tries.
    options.maxRuns = 30;
    CampaignPilot::Played played;
    const auto lines = campaign(std::make_shared<MemoryPrefs>(), options, &played);
    EXPECT_FALSE(played.broken);
    const auto& attempts = played.report.attempts();
    const auto normal = std::find_if(attempts.begin(), attempts.end(),
                                     [](const CampaignAttempt& a) { return a.difficulty == 1; });
    ASSERT_NE(normal, attempts.end()) << lines.back();
    EXPECT_EQ(normal->name(), "1-1");
    // Stepping back to the attempt before is valid only if normal is not the very first one.
    ASSERT_NE(normal, attempts.begin());
    const CampaignAttempt& before = *(normal - 1);
    EXPECT_EQ(before.name(), "1-20");
    EXPECT_EQ(before.difficulty, 0);
    EXPECT_TRUE(before.won()) << before.line();
    EXPECT_TRUE(
        std::all_of(attempts.begin(), normal, [](const CampaignAttempt& a) { return a.difficulty == 0; }));
    EXPECT_EQ(played.report.chapter(1, 0).cleared, 20);
    // The easy chapter's summary comes out when normal begins.
    EXPECT_NE(std::find_if(
                  lines.begin(), lines.end(),
                  [](const std::string& l) { return l.rfind("chapter=1 difficulty=0 levels=20 ", 0) == 0; }),
              lines.end());
    EXPECT_NE(lines.back().find("difficulty=1 seed=2 attempts=30 "), std::string::npos) << lines.back();
}

// The `none` player keeps every coin: gold never falls between two attempts, nothing is upgraded or learned.
TEST_F(CampaignPilotTest, TheNonePolicyNeverSpends) {
    auto store = std::make_shared<MemoryPrefs>();
    CampaignPilot::Options options;
    options.seed = 5;
    options.maxRuns = 4;
    options.policy = *CampaignPolicy::named("none");
    CampaignPilot::Played played;
    campaign(store, options, &played);
    ASSERT_EQ(played.report.attempts().size(), 4u);
    int gold = 0;
    int ruby = 0;
    // Each attempt is compared with the one before it, starting from 0. Equal amounts pass, since
    // a lost level may bring nothing.
    for (const CampaignAttempt& a : played.report.attempts()) {
        EXPECT_GE(a.gold, gold) << a.line();
        EXPECT_GE(a.ruby, ruby) << a.line();
        gold = a.gold;
        ruby = a.ruby;
    }
    EXPECT_GT(gold, 0);
    const nlohmann::json inventory = stored(*store, "Inventory");
    // An item saved without a level counts as level 0, that is, not upgraded.
    for (const auto& item : inventory["mainItems"])
        EXPECT_EQ(item.value("level", 0), 0) << item.dump();
    // A new engine supplies the skill data as it stands before any play. Skills may start above
    // level 0, so the saved levels are compared with these and not with zero.
    TestEngine fresh;
    const SkillData& authored = *fresh.holder().skillData();
    const nlohmann::json skills = stored(*store, "SkillData")["skillSaves"];
    ASSERT_EQ(skills.size(), authored.skillSaves.size());
    // The default of -1 makes a skill saved without a level stand out instead of passing as level
    // 0.
    for (size_t i = 0; i < skills.size(); ++i)
        EXPECT_EQ(skills[i].value("level", -1), authored.skillSaves[i].level) << skills[i].dump();
}

// Out of energy, the player comes back one regeneration later each time, until a level can be paid.
TEST_F(CampaignPilotTest, EnergyRunOutMovesTheClockOnUntilItRegenerates) {
    TestEngine game;
    PlayerData& player = *game.holder().playerData();
    setUpPlayer(player, {{"energy", 3}});
    // With 3 energy the level cannot be paid, and a refused payment must take nothing.
    ASSERT_FALSE(CampaignPilot::payLevel());
    EXPECT_EQ(player.energy(), 3);
    const int64_t before = Clock::utcMillis();
    // Returns how often the player had to come back. No real time passes; the clock itself is
    // moved on.
    const int waits = CampaignPilot::waitForEnergy();
    EXPECT_GE(player.energy(), PrePlay::energyCost);
    EXPECT_GE(waits, 1);
    EXPECT_LE(waits, 2); // the first return may only start the countdown
    // The interval is in seconds and the clock in milliseconds. Going to 64 bits before
    // multiplying keeps the product from overflowing an int.
    EXPECT_GE(Clock::utcMillis() - before, int64_t{CountDownEnergy::interval} * 1000 * waits);
    const int energy = player.energy();
    EXPECT_TRUE(CampaignPilot::payLevel());
    EXPECT_EQ(player.energy(), energy - PrePlay::energyCost);
    // Enough energy: no wait at all.
    setUpPlayer(player, {{"energy", 50}});
    EXPECT_EQ(CampaignPilot::waitForEnergy(), 0);
}
} // namespace
