#include "ui/hud/GamePausePopup.h"

#include "model/data/GameConfig.h"
#include "play/level/GameManager.h"
#include "play/level/LevelSignals.h"
#include "platform/anim/Animator.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/store/PlayerPrefs.h"
#include "platform/ui/Slider.h"

GamePausePopup::GamePausePopup() {
    resumeListener_ = LevelSignals::get().resumeRequested.connect([this] { btnResume(); });
}

void GamePausePopup::followLevel(GameManager* gameManager, AudioSource* bgAudio) {
    gameManager_ = gameManager;
    bgAudio_ = bgAudio;
}

void GamePausePopup::onEnable() {
    if (Animator* animator = parts_.animator; animator && animator->hasState("open")) {
        animator->setEndCallback("open", [this] { pauseGame(); });
        animator->setEndCallback("close", [this] { gameResume(); });
        animator->play("open");
    } else {
        pauseGame();
    }
}

void GamePausePopup::pauseGame() {
    Time::setTimeScale(0.0f);
}

void GamePausePopup::btnResume() {
    Time::setTimeScale(1.0f);
    if (gameManager_) gameManager_->setVolumeCharacter(GameConfig::soundVolume);
    if (parts_.animator && parts_.animator->hasState("close"))
        parts_.animator->play("close");
    else
        gameResume();
}

void GamePausePopup::gameResume() {
    gameObject().setActive(false);
}

void GamePausePopup::onSoundChange() {
    if (!parts_.sliderSound) return;
    GameConfig::soundVolume = parts_.sliderSound->value();
    PlayerPrefs::setFloat("SOUND_VOLUME", GameConfig::soundVolume);
}

void GamePausePopup::onMusicChange() {
    if (!parts_.sliderMusic) return;
    GameConfig::musicVolume = parts_.sliderMusic->value();
    PlayerPrefs::setFloat("MUSIC_VOLUME", GameConfig::musicVolume);
    if (bgAudio_) bgAudio_->setVolume(GameConfig::musicVolume);
}
