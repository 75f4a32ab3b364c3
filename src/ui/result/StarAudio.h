#pragma once
#include <memory>

#include "platform/core/Behaviour.h"

class AudioClip;
class AudioSource;
class GameObject;

// On the result's star animation: its sounds, and the end event that arms the result buttons.
class StarAudio : public Behaviour {
  public:
    struct Parts {
        AudioSource* audio = nullptr;
        std::shared_ptr<const AudioClip> star1;
        std::shared_ptr<const AudioClip> star2;
        std::shared_ptr<const AudioClip> star3;
    };

    // On the stars' object, with its own audio source and the three star sounds.
    static StarAudio& build(GameObject& stars);
    const Parts& parts() const { return parts_; }

    // End of the star animation.
    void activeClick();
    // Only when the sound volume is above 0.
    void audioPlay(const std::shared_ptr<const AudioClip>& clip);
    // Star n = 1..3 sound, whatever the volume.
    void playAudio(int n);

  private:
    Parts parts_;
};
