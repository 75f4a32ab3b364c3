#include "play/hero/AudioGame.h"

#include "platform/audio/AudioClips.h"

void AudioGame::loadDefaultClips() {
    fastPunch_ = AudioClips::get("hero/fastPunch");
    fastAtt_ = AudioClips::get("hero/fastAtt");
    start_ = AudioClips::get("hero/start");
    energyWave_ = AudioClips::get("hero/energyWave");
    spiritOrb_ = AudioClips::get("hero/spiritOrb");
    attack_ = AudioClips::get("hero/attack");
    jump_ = AudioClips::get("hero/jump");
    rotationSort_ = AudioClips::get("hero/rotationSort");
    rotationLong_ = AudioClips::get("hero/rotationLong");
    combo_ = AudioClips::get("hero/combo");
    hit1_ = AudioClips::get("hero/hit1");
    hit2_ = AudioClips::get("hero/hit2");
    hit3_ = AudioClips::get("hero/hit3");
    die_ = AudioClips::get("hero/die");
    powerUp_ = AudioClips::get("hero/powerUp");
}
