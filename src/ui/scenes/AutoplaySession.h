#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "ui/autopilot/AutoPilot.h"
#include "ui/autopilot/CampaignPilot.h"

class Engine;
class PrefsBackend;

// A whole headless game for the pilot: an engine on the given store, the start-up, the chosen level
// played to its result.
class AutoplaySession {
  public:
    struct Options {
        int map = 1;
        int level = 1;
        int difficulty = 0;
        uint64_t seed = 1;
        AutoPilot::Continue continueMode = AutoPilot::Continue::None;
        uint64_t maxFrames = 60ull * 60 * 15;
        bool developerAids = false;
    };

    // What a series of runs came to.
    struct Summary {
        int runs = 0;
        int wins = 0;
        int stars3 = 0;
        int stars2 = 0;
        int stars1 = 0;
        int timeLeftOfWins = 0; // seconds left on the clock, summed over the won runs

        void add(const AutoPilot::Result& result);
        // The mean of the seconds left over the won runs only (a loss has no time left worth averaging);
        // 0 without a win.
        double meanTimeLeft() const;
        // summary runs=N wins=W stars3=.. stars2=.. stars1=.. mean_time_left=T, T with one decimal.
        std::string line() const;
    };

    static AutoPilot::Result run(std::unique_ptr<PrefsBackend> store, const Options& options);
    // The level played `runs` times in a row on one engine and the same save, each run after the first
    // opened from the menu that the previous result led home to; eachRun hears every result as it comes.
    // A run that ends in an error ends the series.
    static Summary runSeries(std::unique_ptr<PrefsBackend> store, const Options& options, int runs,
                             const std::function<void(const AutoPilot::Result&)>& eachRun);
    // The same series on a game already opened at its level (openLevel, or a window's game after
    // AutoPilot::openLevel), each frame stepped by `frame`.
    static Summary playSeries(const AutoPilot::Frame& frame, const Options& options, int runs,
                              const std::function<void(const AutoPilot::Result&)>& eachRun);
    // The whole game played by the campaign pilot from the given save, on a new game opened at its main
    // menu. An unfixed clock is fixed at the campaign's start first, so a seed plays the same calendar.
    static CampaignPilot::Played runCampaign(std::unique_ptr<PrefsBackend> store,
                                             const CampaignPilot::Options& options,
                                             const std::function<void(const std::string&)>& print);
    // The same game up to the first frame of the level, for callers that play it themselves.
    static std::unique_ptr<Engine> openLevel(std::unique_ptr<PrefsBackend> store, const Options& options);
};
