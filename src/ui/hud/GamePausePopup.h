#pragma once
#include "platform/core/Behaviour.h"
#include "platform/core/Signal.h"

class Animator;
class AudioSource;
class GameManager;
class Slider;

// The pause window: holds the game time at 0 while open and lets the player set the two volumes.
class GamePausePopup : public Behaviour {
  public:
    Animator* _animator = nullptr;
    Slider* sliderSound = nullptr;
    Slider* sliderMusic = nullptr;
    AudioSource* bgAudio = nullptr;
    GameManager* _gamemanager = nullptr;

    GamePausePopup();

    // Its opening plays "open"; the game stops once it has opened.
    void onEnable() override;
    void pauseGame();
    void btnResume();
    // The close state has ended.
    void gameResume();
    void onSoundChange();
    void onMusicChange();

  private:
    Connection resumeListener_;
};
