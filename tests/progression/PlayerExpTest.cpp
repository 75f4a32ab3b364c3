/*
 * Checks how experience turns into levels, how progress is shown, and how out-of-range stored
 * values and broken table rows are handled. The fixture swaps in a simple experience table after
 * the base set-up, so thresholds can be worked out by hand. addExp() spends experience level by
 * level against that table and moves the REACH-LEVEL achievement along.
 */
#include <climits>

#include "model/progression/AchievementData.h"
#include "progression/ProgressionFixture.h"
#include "support/PlayerSetup.h"

namespace {

class PlayerExpTest : public ProgressionTest {
  protected:
    void SetUp() override {
        ProgressionTest::SetUp();
        // A small table: level L needs 100 * L experience from level L - 1.
        define().playerStats.clear();
        // The cost sits in column 3 counted from zero, so row 3 reads 3,0,0,300.
        for (int l = 0; l <= 99; ++l)
            define().playerStats.push_back(std::to_string(l) + ",0,0," + std::to_string(100 * l));
    }
    int reachLevelSteps() { return holder().achievementData()->getAchievementSave("REACH-LEVEL")->done; }
};

TEST_F(PlayerExpTest, GainsAcrossThresholds) {
    const struct {
        const char* name;
        int level, exp, gain;
        int wantLevel, wantExp, wantSteps;
    } cases[] = {
        {"below the next threshold", 0, 0, 99, 0, 99, 0},
        {"exactly the next threshold", 0, 50, 50, 1, 0, 0 + 1},
        {"two thresholds, remainder kept", 0, 0, 100 + 200 + 7, 2, 7, 2},
        {"98 with enough for two levels stops at 99", 98, 0, 99 * 100 + 5000, 99, 0, 1},
        {"99 takes nothing", 99, 0, 100000, 99, 0, 0},
        {"a gain past the int range", 0, 10, INT_MAX, 99, 0, 99},
    };
    // Each threshold is subtracted in turn: 307 pays 100 and 200, leaving 7. From 98, level 99
    // costs 9900 and the surplus 5000 is dropped. INT_MAX on top of 10 would overflow an int, yet
    // must climb all 99 levels, which cost 495000 together.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        PlayerData& p = player();
        setUpPlayer(p, {{"level", c.level}, {"exp", c.exp}});
        // The achievement's count carries over between cases, so only the difference is compared.
        const int stepsBefore = reachLevelSteps();
        p.addExp(c.gain);
        EXPECT_EQ(p.level(), c.wantLevel);
        EXPECT_EQ(p.exp(), c.wantExp);
        EXPECT_EQ(reachLevelSteps() - stepsBefore, c.wantSteps);
    }
}

TEST_F(PlayerExpTest, LevelUpSavesAndRecomputesButPlainGainWaitsForTheNextSave) {
    flatCurve(1000, 100, 10);
    define().increHpPerLevel = 10.0;
    player().reCalStat();
    ASSERT_EQ(player().hp(), 1000);

    // 40 of the 100 needed gains no level, so nothing is saved; the 60 below completes it, and 10%
    // growth lifts hp from 1000 to 1100.
    player().addExp(40);
    EXPECT_EQ(storedPlayer().find("\"exp\":40"), std::string::npos);

    CounterFather hub;
    int stats = 0;
    CounterFather::addListener(CounterFather::Kind::PlayerStat, [&stats] { ++stats; });
    player().addExp(60);
    EXPECT_EQ(player().level(), 1);
    EXPECT_EQ(player().hp(), 1100);
    EXPECT_NE(storedPlayer().find("\"level\":1"), std::string::npos);
    EXPECT_GE(stats, 1);
}

TEST_F(PlayerExpTest, ProgressTexts) {
    PlayerData& p = player();
    setUpPlayer(p, {{"level", 0}, {"exp", 29}});
    EXPECT_EQ(p.getNextLevelExp(), 100);
    EXPECT_FLOAT_EQ(p.getExpFloat(), 0.29f);
    // In single precision 0.29f * 100 rounds to 29; in double the product stays just below 29 and
    // would truncate to 28.
    EXPECT_EQ(p.getExpPercent(), 29);
    EXPECT_EQ(p.getExpString(), "29/100");
    // The second call names exp alone and the level stays 49, so the next threshold is 100 * 50.
    setUpPlayer(p, {{"level", 49}});
    setUpPlayer(p, {{"exp", 12345}}); // next needs 5000: a text still reads compactly
    EXPECT_EQ(p.getExpString(), "12k/5000");
    setUpPlayer(p, {{"level", 99}, {"exp", 0}});
    EXPECT_EQ(p.getNextLevelExp(), -1);
    setUpPlayer(p, {{"gold", 25000}, {"ruby", 2000000}});
    EXPECT_EQ(p.getGoldString(), "25k");
    EXPECT_EQ(p.getRubyString(), "2m");
}

TEST_F(PlayerExpTest, AStoredLevelOrExperienceOutsideItsRangeIsReadIntoIt) {
    const struct {
        const char* stored;
        int wantLevel, wantExp, wantPercent;
    } cases[] = {
        {R"({"level":2147483647,"exp":0})", 99, 0, 0},
        {R"({"level":100,"exp":0})", 99, 0, 0},
        {R"({"level":-2147483648,"exp":50})", 0, 50, 50}, // would walk two billion levels up one by one
        {R"({"level":3,"exp":-10})", 3, 0, 0},
        {R"({"level":0,"exp":2147483647})", 0, 2147483647, 2147483520}, // far past the bar's end
    };
    // The expected 2147483520 is the largest float below 2^31, hence the largest that converts to
    // an int.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.stored);
        PlayerPrefs::setString("PlayerData", c.stored);
        player().loadFromPref();
        PlayerData& p = player();
        EXPECT_EQ(p.level(), c.wantLevel);
        EXPECT_EQ(p.exp(), c.wantExp);
        EXPECT_EQ(p.shownLevel(), c.wantLevel + 1);
        EXPECT_EQ(p.getExpPercent(), c.wantPercent);
        // One more on top of 2147483647 would overflow an int; the record must stay within its
        // ranges instead.
        p.addExp(1);
        EXPECT_GE(p.level(), c.wantLevel);
        EXPECT_LE(p.level(), PlayerData::maxLevel);
        EXPECT_GE(p.exp(), 0);
    }
}

// A broken row of the experience table is a logged error, not a crash.
TEST_F(PlayerExpTest, BrokenTableRow) {
    // Row 1 is too short, row 2 has text for a number and row 150 does not exist: each yields 0
    // and an error line, while row 3 still reads 300.
    define().playerStats[1] = "1,0";
    define().playerStats[2] = "2,0,0,abc";
    EXPECT_EQ(define().getEXP(1), 0);
    EXPECT_EQ(define().getEXP(2), 0);
    EXPECT_EQ(define().getValueStat(150, 3), 0);
    EXPECT_EQ(define().getValueStat(3, 3), 300);
    EXPECT_GE(errorLines(), 3);
}

} // namespace
