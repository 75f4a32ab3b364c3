#pragma once

// Registers the builders of the game's scenes ("Start", "MainMenu") and its frame hooks with the current engine.
class GameScenes {
public:
    static constexpr const char* startScene = "Start";
    static void registerAll();
};
