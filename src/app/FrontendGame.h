#pragma once
#include <functional>
#include <string>
#include <vector>

// What the game hands the front-end module when it loads it, so the window starts and stops the game
// without knowing any of its classes: the statics to reset for a new engine, the scenes to register and
// the first one to load, and whether the player asked to quit.
struct FrontendGame {
    std::vector<std::function<void()>> resetStatics;
    std::function<void()> registerScenes;
    std::string firstScene;
    std::function<bool()> quitRequested;

    // This game's: filled on the game's side of the hand-over.
    static FrontendGame ofThisGame();
};
