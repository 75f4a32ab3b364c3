#pragma once
#include <memory>

#include "platform/core/Behaviour.h"

class AudioClip;
class AudioSource;

// On the result's star animation: its sounds, and the end event that arms the result buttons.
class StarAudio : public Behaviour {
public:
    AudioSource* _audio = nullptr;
    std::shared_ptr<const AudioClip> star1;
    std::shared_ptr<const AudioClip> star2;
    std::shared_ptr<const AudioClip> star3;

    // End of the star animation.
    void activeClick();
    // Only when the sound volume is above 0.
    void audioPlay(const std::shared_ptr<const AudioClip>& clip);
    // Star n = 1..3 sound, whatever the volume.
    void playAudio(int n);
};
