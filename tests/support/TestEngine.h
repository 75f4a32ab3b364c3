#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/Clock.h"
#include "platform/store/PrefsBackend.h"

class Engine;
class DataHolder;
class MemoryPrefs;

// An engine for tests: in-memory stored settings, a fixed clock, seeded random numbers, fixed 1/60 s steps.
// With startGame it loads the first scene, so the data holder has run its start-up.
class TestEngine {
  public:
    struct Options {
        bool startGame = true;
        DateTime localTime{2026, 3, 10, 12, 0, 0};
        uint64_t seed = 1;
        // Share stored settings with an earlier engine (a second start of the game on one device).
        std::shared_ptr<MemoryPrefs> prefs = nullptr;
        // As if started with --dev.
        bool developerAids = false;
    };

    TestEngine();
    explicit TestEngine(Options options);
    ~TestEngine();

    Engine& engine();
    DataHolder& holder();
    // The stored settings, to hand to a later engine.
    std::shared_ptr<MemoryPrefs> prefs() const { return prefs_; }

    // Steps fixed 1/60 s frames until `seconds` of real time have passed; the fixed clock moves with them.
    void advance(float seconds);
    // Log lines seen since the engine started.
    const std::vector<std::string>& logLines() const { return *logLines_; }

  private:
    std::shared_ptr<MemoryPrefs> prefs_;
    std::shared_ptr<std::vector<std::string>> logLines_;
    std::unique_ptr<Engine> engine_;
};
