#include "ui/hud/GamePausePopup.h"

#include "model/settings/AudioSettings.h"
#include "platform/anim/Animator.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "play/level/GameManager.h"
#include "play/run/LevelSignals.h"

GamePausePopup::GamePausePopup() {
    resumeListener_ = LevelSignals::get().resumeRequested.connect([this] { btnResume(); });
}

void GamePausePopup::followLevel(GameManager* gameManager, AudioSource* bgAudio) {
    gameManager_ = gameManager;
    bgAudio_ = bgAudio;
}

void GamePausePopup::onEnable() {
    musicListener_ = AudioSettings::changed().connect([this] {
        if (bgAudio_) bgAudio_->setVolume(AudioSettings::music());
    });
    if (Animator* animator = parts_.animator; animator && animator->hasState("open")) {
        animator->setEndCallback("open", [this] { pauseGame(); });
        animator->setEndCallback("close", [this] { gameResume(); });
        animator->play("open");
    } else {
        pauseGame();
    }
}

void GamePausePopup::onDisable() {
    musicListener_.reset();
}

void GamePausePopup::pauseGame() {
    Time::setTimeScale(0.0f);
}

void GamePausePopup::btnResume() {
    Time::setTimeScale(1.0f);
    if (gameManager_) gameManager_->setVolumeCharacter(AudioSettings::sound());
    if (parts_.animator && parts_.animator->hasState("close"))
        parts_.animator->play("close");
    else
        gameResume();
}

void GamePausePopup::gameResume() {
    gameObject().setActive(false);
}
