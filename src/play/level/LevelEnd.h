#pragma once
#include <string>

#include "platform/core/Routine.h"

class GameManager;

// How a level ends: won (once, after a slowed moment), lost (once, unless already won), continued, paused,
// or left for another scene. Owned by the level controller; its routines run on the controller.
class LevelEnd {
  public:
    explicit LevelEnd(GameManager& level) : level_(level) {}

    void gameVictory();
    void gameLose();
    void continuePlay();
    // Hands the level's enemies back to the pool and loads the scene; a second call does nothing.
    void loadScene(const std::string& scene);
    void openPopupGamePause();

  private:
    Routine victoryDelay();
    Routine loadSceneInBackground(std::string scene);

    GameManager& level_;
    bool won_ = false;
    bool leaving_ = false;
};
