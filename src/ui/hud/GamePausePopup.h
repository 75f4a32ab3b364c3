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
    struct Parts {
        Animator* animator = nullptr;
        Slider* sliderSound = nullptr;
        Slider* sliderMusic = nullptr;
    };

    GamePausePopup();

    // The widgets the level's builder made for it.
    void wire(const Parts& parts) { parts_ = parts; }
    const Parts& parts() const { return parts_; }
    // The level it pauses, and the music the music volume applies to at once.
    void followLevel(GameManager* gameManager, AudioSource* bgAudio);

    // Its opening plays "open"; the game stops once it has opened.
    void onEnable() override;
    void pauseGame();
    void btnResume();
    // The close state has ended.
    void gameResume();
    void onSoundChange();
    void onMusicChange();

  private:
    Parts parts_;
    AudioSource* bgAudio_ = nullptr;
    GameManager* gameManager_ = nullptr;
    Connection resumeListener_;
};
