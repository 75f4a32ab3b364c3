#pragma once
#include <cstdint>
#include <memory>

#include "level/AutoPilot.h"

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
    };

    static AutoPilot::Result run(std::unique_ptr<PrefsBackend> store, const Options& options);
    // The same game up to the first frame of the level, for callers that play it themselves.
    static std::unique_ptr<Engine> openLevel(std::unique_ptr<PrefsBackend> store, const Options& options);
};
