#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "platform/core/Clock.h"

#include "ui/autopilot/CampaignPolicy.h"
#include "ui/autopilot/CampaignReport.h"

class Engine;

// A steady player through the whole game, on one save: the next unlocked level, again after a defeat,
// each chapter cleared on easy and then on each harder mode up to the one aimed for, before the next,
// with the policy's spending and collecting in the menu between two levels. Energy is paid as the level
// map pays it; when it runs out the player comes back later, the clock moved on.
class CampaignPilot {
  public:
    static constexpr int chapterCount = 2;
    static constexpr int levelsPerChapter = 20;

    struct Options {
        // The mode aimed for: the easier ones of a chapter are cleared first, as the level map asks.
        int difficulty = 0;
        uint64_t seed = 1;
        CampaignPolicy policy;
        // Attempts in all before the pilot stops; 0 for no limit.
        int maxRuns = 0;
        // Defeats at one level before the pilot gives up the campaign.
        int triesPerLevel = 10;
        uint64_t maxFramesPerLevel = 60ull * 60 * 15;
    };

    struct Played {
        CampaignReport report;
        // A level could not be played to its result (broken content, a stuck screen).
        bool broken = false;
        // Every level was won.
        bool finished = false;
        // Game days from the first attempt's start to the end.
        double days = 0.0;
        // Times the player had to come back later for energy.
        int energyWaits = 0;
    };

    // Where an unfixed clock starts, so that a seed always plays the same calendar.
    static constexpr DateTime start{2026, 1, 5, 9, 0, 0};

    // Plays the campaign on a game whose main menu is open, and hands every line (attempts, chapter
    // summaries, the last line) to print. The clock must be fixed: the pilot moves it on.
    static Played play(Engine& engine, const Options& options,
                       const std::function<void(const std::string&)>& print);

    // Energy below a level's price: the player comes back one regeneration later, as many times as it
    // takes. Returns the times the clock was moved on.
    static int waitForEnergy();
    // A new level attempt paid as the level map pays it; false when energy falls short.
    static bool payLevel();
};
