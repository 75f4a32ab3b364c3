#pragma once
#include "platform/core/Behaviour.h"
#include "platform/core/Signal.h"

class Animator;
class AudioSource;
class GameManager;

// The pause window: holds the game time at 0 while open; its volume sliders are heard at once.
class GamePausePopup : public Behaviour {
  public:
    Animator* _animator = nullptr;
    AudioSource* bgAudio = nullptr;
    GameManager* _gamemanager = nullptr;

    GamePausePopup();

    // Its opening plays "open"; the game stops once it has opened.
    void onEnable() override;
    void onDisable() override;
    void pauseGame();
    void btnResume();
    // The close state has ended.
    void gameResume();

  private:
    Connection resumeListener_;
    // The music follows the volume sliders while the window is open.
    Connection musicListener_;
};
