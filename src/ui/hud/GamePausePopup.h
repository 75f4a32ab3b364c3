#pragma once
#include "platform/core/Behaviour.h"
#include "platform/core/Signal.h"

class Animator;
class AudioSource;
class GameManager;

// The pause window: holds the game time at 0 while open; its volume sliders are heard at once.
class GamePausePopup : public Behaviour {
  public:
    struct Parts {
        Animator* animator = nullptr;
    };

    // The widgets the level's builder made for it.
    void wire(const Parts& parts) { parts_ = parts; }
    const Parts& parts() const { return parts_; }
    // The level it pauses, and the music the music volume applies to at once.
    void followLevel(GameManager* gameManager, AudioSource* bgAudio);

    // Its opening plays "open"; the game stops once it has opened.
    void onEnable() override;
    void onDisable() override;
    void pauseGame();
    // Once the window has opened, and once only: a press while it opens or closes does nothing.
    void btnResume();
    // The close state has ended.
    void gameResume();

  private:
    Parts parts_;
    bool resumable_ = false;
    AudioSource* bgAudio_ = nullptr;
    GameManager* gameManager_ = nullptr;
    // The music follows the volume sliders while the window is open.
    Connection musicListener_;
};
