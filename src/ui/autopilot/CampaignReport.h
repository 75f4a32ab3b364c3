#pragma once
#include <array>
#include <string>
#include <vector>

// One level attempt of a campaign, as the pilot saw it.
struct CampaignAttempt {
    int map = 1;
    int level = 1;
    int difficulty = 0; // 0 easy, 1 normal, 2 hard
    int tryNumber = 1;
    std::string result; // "win", "lose" or "error"
    int stars = 0;
    int timeLeft = 0;
    int heroLevelBefore = 1; // the level the player reads, before the attempt
    int heroLevel = 1;       // after it (level-up rewards paid)
    int gold = 0;
    int ruby = 0;
    int energy = 0;
    double dayBefore = 0.0; // game days since the campaign began
    double dayAfter = 0.0;

    std::string name() const { return std::to_string(map) + "-" + std::to_string(level); }
    bool won() const { return result == "win"; }
    // level=1-7 difficulty=0 try=2 result=win stars=2 time_left=48 hero_level=14 gold=... ruby=... energy=...
    std::string line() const;
};

// The figures of one chapter, computed from its attempts.
struct CampaignChapter {
    static constexpr int bossEvery = 5;

    int map = 1;
    int difficulty = 0;
    int levelsPlayed = 0;
    int cleared = 0;
    int firstTryWins = 0;
    int firstFiveLevels = 0; // of the first five levels, the ones played
    int firstFiveFirstTryWins = 0;
    int bossLevels = 0;
    int bossFirstTryWins = 0;
    std::array<int, 4> stars{}; // [n]: first wins with n stars (0 unused)
    int maxAttempts = 0;
    int heroLevelAtEntry = 0;
    double days = 0.0;
    // Attempts per level in order of play, with the level's name.
    std::vector<std::pair<std::string, int>> attempts;

    // chapter=1 difficulty=0 levels=20 cleared=20 attempts=1-1:1,... first_try=18/20 ... days=0.4
    std::string line() const;
};

// Every attempt of a campaign, and the chapter summaries drawn from them.
class CampaignReport {
  public:
    void add(const CampaignAttempt& attempt) { attempts_.push_back(attempt); }
    const std::vector<CampaignAttempt>& attempts() const { return attempts_; }
    // Attempts made so far at a level in one difficulty.
    int triesAt(int map, int level, int difficulty = 0) const;
    // The figures of a chapter's attempts in one difficulty.
    CampaignChapter chapter(int map, int difficulty = 0) const;

  private:
    std::vector<CampaignAttempt> attempts_;
};
