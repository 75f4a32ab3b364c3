/*
 * Checks how campaign attempts are summed into chapter figures and printed as text lines. Each
 * test builds attempts with the attempt() helper, adds them in playing order, then asks for a
 * chapter summary or a number of tries. A chapter is picked by map and difficulty, and leaving the
 * difficulty out selects 0. The printed lines are compared as text, so a change to a key, the
 * order or the rounding shows up here.
 */
#include <gtest/gtest.h>

#include "ui/autopilot/CampaignReport.h"

namespace {
// Both hero levels get the same value, so no attempt raises the hero. Difficulty, time left and
// balances keep their defaults, and a test that needs them sets them afterwards.
CampaignAttempt attempt(int map, int level, int tryNumber, const char* result, int stars, int heroLevel,
                        double dayBefore, double dayAfter) {
    CampaignAttempt a;
    a.map = map;
    a.level = level;
    a.tryNumber = tryNumber;
    a.result = result;
    a.stars = stars;
    a.heroLevelBefore = heroLevel;
    a.heroLevel = heroLevel;
    a.dayBefore = dayBefore;
    a.dayAfter = dayAfter;
    return a;
}
} // namespace

// Chapter 1 played through its first boss with a retry at 1-3 and two at the boss, then chapter 2 entered.
TEST(CampaignReportTest, AChapterSummarySumsItsOwnAttempts) {
    CampaignReport report;
    report.add(attempt(1, 1, 1, "win", 3, 1, 0.0, 0.1));
    report.add(attempt(1, 2, 1, "win", 2, 2, 0.1, 0.2));
    report.add(attempt(1, 3, 1, "lose", 0, 3, 0.2, 0.3));
    report.add(attempt(1, 3, 2, "win", 1, 3, 0.3, 0.4));
    report.add(attempt(1, 4, 1, "win", 3, 4, 0.4, 0.5));
    report.add(attempt(1, 5, 1, "lose", 0, 5, 0.5, 0.6));
    report.add(attempt(1, 5, 2, "lose", 0, 5, 0.6, 0.7));
    report.add(attempt(1, 5, 3, "win", 2, 5, 0.7, 1.5));
    report.add(attempt(2, 1, 1, "win", 3, 9, 1.5, 1.75));

    const CampaignChapter one = report.chapter(1);
    // The eight attempts on map 1 fall on five levels, and a level counts once however often it
    // was tried.
    EXPECT_EQ(one.levelsPlayed, 5);
    EXPECT_EQ(one.cleared, 5);
    // 1-1, 1-2 and 1-4 fell at the first try, which gives 3/5 and the rate of 60 in the line.
    EXPECT_EQ(one.firstTryWins, 3);
    EXPECT_EQ(one.firstFiveLevels, 5);
    EXPECT_EQ(one.firstFiveFirstTryWins, 3);
    EXPECT_EQ(one.bossLevels, 1);
    EXPECT_EQ(one.bossFirstTryWins, 0);
    // Stars of the winning attempt of each level, first try or not.
    EXPECT_EQ(one.stars[3], 2);
    // From 1-2 and from 1-5, whose two lost tries add nothing.
    EXPECT_EQ(one.stars[2], 2);
    EXPECT_EQ(one.stars[1], 1);
    EXPECT_EQ(one.maxAttempts, 3);
    EXPECT_EQ(one.heroLevelAtEntry, 1);
    // The attempts follow each other without a gap from day 0.0 to 1.5.
    EXPECT_DOUBLE_EQ(one.days, 1.5);
    EXPECT_EQ(
        one.line(),
        "chapter=1 difficulty=0 levels=5 cleared=5 attempts=1-1:1,1-2:1,1-3:2,1-4:1,1-5:3 first_try=3/5 "
        "first_try_rate=60 first_five_rate=60 boss_first_try=0/1 stars3=2 stars2=2 stars1=1 "
        "max_attempts=3 hero_level_at_entry=1 days=1.50");

    const CampaignChapter two = report.chapter(2);
    EXPECT_EQ(two.levelsPlayed, 1);
    EXPECT_EQ(two.heroLevelAtEntry, 9);
    EXPECT_EQ(two.bossLevels, 0);
    EXPECT_DOUBLE_EQ(two.days, 0.25);
    EXPECT_EQ(report.triesAt(1, 5), 3);
    EXPECT_EQ(report.triesAt(2, 2), 0);
}

// A level still being lost when the campaign stopped counts as played, not cleared; rates without a level
// read "-", never a division by zero.
TEST(CampaignReportTest, AnUnclearedLevelAndAnUnplayedChapter) {
    CampaignReport report;
    report.add(attempt(1, 1, 1, "lose", 0, 1, 0.0, 0.1));
    report.add(attempt(1, 1, 2, "lose", 0, 1, 0.1, 0.2));
    const CampaignChapter one = report.chapter(1);
    EXPECT_EQ(one.levelsPlayed, 1);
    EXPECT_EQ(one.cleared, 0);
    EXPECT_EQ(one.maxAttempts, 2);
    // One level played and none won is a real rate of 0, not "-". The trailing space makes the
    // whole value match.
    EXPECT_NE(one.line().find("first_try_rate=0 "), std::string::npos) << one.line();
    const CampaignChapter none = report.chapter(2);
    EXPECT_EQ(none.levelsPlayed, 0);
    EXPECT_NE(none.line().find("first_try_rate=- first_five_rate=- "), std::string::npos) << none.line();
}

// The same chapter on easy and then on normal: each mode has its own tries, first wins and entry level.
TEST(CampaignReportTest, EachDifficultyOfAChapterIsSummedApart) {
    CampaignReport report;
    report.add(attempt(1, 1, 1, "win", 3, 1, 0.0, 0.1));
    // Try numbers start again at 1 for the new difficulty, and the hero enters it at level 20.
    CampaignAttempt lost = attempt(1, 1, 1, "lose", 0, 20, 0.5, 0.6);
    lost.difficulty = 1;
    CampaignAttempt won = attempt(1, 1, 2, "win", 2, 20, 0.6, 0.7);
    won.difficulty = 1;
    report.add(lost);
    report.add(won);
    EXPECT_EQ(report.triesAt(1, 1, 0), 1);
    EXPECT_EQ(report.triesAt(1, 1, 1), 2);
    EXPECT_EQ(report.triesAt(1, 1, 2), 0);
    const CampaignChapter easy = report.chapter(1, 0);
    const CampaignChapter normal = report.chapter(1, 1);
    EXPECT_EQ(easy.firstTryWins, 1);
    EXPECT_EQ(easy.maxAttempts, 1);
    EXPECT_EQ(normal.levelsPlayed, 1);
    EXPECT_EQ(normal.cleared, 1);
    // The first-try win on easy must not count here, where the win came at try 2.
    EXPECT_EQ(normal.firstTryWins, 0);
    EXPECT_EQ(normal.maxAttempts, 2);
    EXPECT_EQ(normal.heroLevelAtEntry, 20);
    EXPECT_EQ(normal.stars[2], 1);
    // rfind from position 0 can match only at the start, so this checks the beginning of the line.
    EXPECT_EQ(normal.line().rfind("chapter=1 difficulty=1 levels=1 cleared=1 attempts=1-1:2 ", 0), 0u)
        << normal.line();
    EXPECT_EQ(report.chapter(1, 2).levelsPlayed, 0);
}

TEST(CampaignReportTest, AnAttemptLine) {
    CampaignAttempt a = attempt(1, 7, 2, "win", 2, 14, 0, 0);
    a.difficulty = 1;
    a.timeLeft = 48;
    a.gold = 1200;
    a.ruby = 31;
    a.energy = 40;
    EXPECT_EQ(a.line(), "level=1-7 difficulty=1 try=2 result=win stars=2 time_left=48 hero_level=14 "
                        "gold=1200 ruby=31 energy=40");
}
