#pragma once
#include <memory>

#include "platform/audio/AudioClip.h"

class AudioSource;

// The hero's sound set: a footstep source and the clips of its actions.
class AudioGame {
  public:
    AudioSource* run = nullptr; // footsteps
    std::shared_ptr<const AudioClip> fastPunch;
    std::shared_ptr<const AudioClip> fastAtt;
    std::shared_ptr<const AudioClip> start;
    std::shared_ptr<const AudioClip> energyWave;
    std::shared_ptr<const AudioClip> spiritOrb;
    std::shared_ptr<const AudioClip> attack;
    std::shared_ptr<const AudioClip> jump;
    std::shared_ptr<const AudioClip> rotationSort;
    std::shared_ptr<const AudioClip> rotationLong;
    std::shared_ptr<const AudioClip> combo;
    std::shared_ptr<const AudioClip> hit1;
    std::shared_ptr<const AudioClip> hit2;
    std::shared_ptr<const AudioClip> hit3;
    std::shared_ptr<const AudioClip> die;
    std::shared_ptr<const AudioClip> powerUp;

    // Every clip by its usual name ("hero/attack", ...).
    void loadDefaultClips();
};
