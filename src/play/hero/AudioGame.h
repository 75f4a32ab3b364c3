#pragma once
#include <memory>

#include "platform/audio/AudioClip.h"

class AudioSource;

// The hero's sound set: a footstep source and the clips of its actions.
class AudioGame {
  public:
    using Clip = std::shared_ptr<const AudioClip>;

    // The footsteps play on their own looping source.
    void wire(AudioSource* run) { run_ = run; }
    AudioSource* run() const { return run_; }

    // Every clip by its usual name ("hero/attack", ...).
    void loadDefaultClips();

    const Clip& fastPunch() const { return fastPunch_; }
    const Clip& fastAtt() const { return fastAtt_; }
    const Clip& start() const { return start_; }
    const Clip& energyWave() const { return energyWave_; }
    const Clip& spiritOrb() const { return spiritOrb_; }
    const Clip& attack() const { return attack_; }
    const Clip& jump() const { return jump_; }
    const Clip& rotationSort() const { return rotationSort_; }
    const Clip& rotationLong() const { return rotationLong_; }
    const Clip& combo() const { return combo_; }
    const Clip& hit1() const { return hit1_; }
    const Clip& hit2() const { return hit2_; }
    const Clip& hit3() const { return hit3_; }
    const Clip& die() const { return die_; }
    const Clip& powerUp() const { return powerUp_; }

  private:
    AudioSource* run_ = nullptr;
    Clip fastPunch_;
    Clip fastAtt_;
    Clip start_;
    Clip energyWave_;
    Clip spiritOrb_;
    Clip attack_;
    Clip jump_;
    Clip rotationSort_;
    Clip rotationLong_;
    Clip combo_;
    Clip hit1_;
    Clip hit2_;
    Clip hit3_;
    Clip die_;
    Clip powerUp_;
};
