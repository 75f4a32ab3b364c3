#pragma once
#include <memory>

#include "platform/core/EngineOptions.h"

class Engine;

// Registers the builders of the game's scenes ("Start", "MainMenu") and its frame hooks with the current
// engine.
class GameScenes {
  public:
    static constexpr const char* startScene = "Start";
    static void registerAll();
    // Frames after the first scene's load by which the data holder has started and the main menu is open.
    static constexpr int framesToMenu = 2;
    // A new engine for a start of the game: the game's statics reset, its scenes registered and the first
    // scene loaded (which runs the data holder's start-up), then `frames` fixed steps.
    static std::unique_ptr<Engine> start(EngineOptions options, int frames = 0);
};
