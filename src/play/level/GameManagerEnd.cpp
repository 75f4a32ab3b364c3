// The level's music, sounds and the shop; the end of the level itself is LevelEnd.
#include "model/settings/AudioSettings.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/GameObject.h"
#include "play/enemies/Enemy.h"
#include "play/hero/Hero.h"
#include "play/level/GameManager.h"

void GameManager::loadSceneHome() {
    loadScene("MainMenu");
}

// Reaches the hero and the enemies in play at the moment of the call; an enemy that enters later
// is not set by it.
void GameManager::setVolumeCharacter(float volume) {
    if (parts_.hero) parts_.hero->setVolumeSound(volume);
    for (Enemy* e : waves_.enemiesPlaying())
        e->setVolumeSound(volume);
}

void GameManager::openShop() {
    if (parts_.shop) parts_.shop->setActive(true);
}

void GameManager::soundBgHeroDyingOutControl() {
    isHeroDyingOut_ = true;
    playMusic(parts_._audioBgHeroDyingOut);
}

void GameManager::soundBgReset() {
    isHeroDyingOut_ = false;
    // The last branch serves turn 3 and also 0, the value before the first turn starts.
    if (waves_.numGame() == 1)
        playMusic(parts_._audioBgTurn1);
    else if (waves_.numGame() == 2)
        playMusic(parts_._audioBgTurn2);
    else
        playMusic(parts_._audioBgTurn3);
}

// Lifts the mute that openPopupGamePause() puts on the characters by reading the sound setting
// again, then swaps the low-health music for the current turn's.
void GameManager::delayAudioBg() {
    setVolumeCharacter(AudioSettings::sound());
    soundBgReset();
}

void GameManager::playAudioClick() {
    if (AudioSettings::sound() <= 0.0f || !parts_._audioClick) return;
    // Compared on each click, so a changed setting is heard from the next one.
    if (parts_._audioClick->volume() != AudioSettings::sound())
        parts_._audioClick->setVolume(AudioSettings::sound());
    parts_._audioClick->play();
}
