#include "play/hero/AudioGame.h"

#include "platform/audio/AudioClips.h"

void AudioGame::loadDefaultClips() {
    fastPunch = AudioClips::get("hero/fastPunch");
    fastAtt = AudioClips::get("hero/fastAtt");
    start = AudioClips::get("hero/start");
    energyWave = AudioClips::get("hero/energyWave");
    spiritOrb = AudioClips::get("hero/spiritOrb");
    attack = AudioClips::get("hero/attack");
    jump = AudioClips::get("hero/jump");
    rotationSort = AudioClips::get("hero/rotationSort");
    rotationLong = AudioClips::get("hero/rotationLong");
    combo = AudioClips::get("hero/combo");
    hit1 = AudioClips::get("hero/hit1");
    hit2 = AudioClips::get("hero/hit2");
    hit3 = AudioClips::get("hero/hit3");
    die = AudioClips::get("hero/die");
    powerUp = AudioClips::get("hero/powerUp");
}
