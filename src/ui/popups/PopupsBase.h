#pragma once
#include "platform/core/Behaviour.h"
#include "platform/core/Routine.h"
#include "platform/core/RoutineHandle.h"

class Animator;
class AudioSource;
class GameObject;

// Base of the game's popups: every window opens and closes with the same animation and click sound.
// The popup is open while `parent` is active.
class PopupsBase : public Behaviour {
  public:
    // How long "popupClose" plays before the popup is hidden (scaled game time, so a paused game holds it).
    static constexpr float closeDelay = 0.3f;

    // What every popup's builder gives it: the open/close animation, the object shown while open, the click.
    struct Frame {
        Animator* animator = nullptr;
        GameObject* parent = nullptr;
        AudioSource* audio = nullptr;
    };

    void wireFrame(const Frame& frame) { frame_ = frame; }
    const Frame& frame() const { return frame_; }

    // Plays "popupOpen" from its start.
    void onEnable() override;
    // "popupClose", hide `parent` 0.3 s later, click sound.
    virtual void onClose();
    // Only when the sound volume is above 0.
    void audioClick();

  protected:
    // A close still waiting to hide the popup is dropped (the popup was shown again meanwhile).
    void cancelClose();

  private:
    Routine hideParent();

    Frame frame_;
    RoutineHandle hiding_;
};
