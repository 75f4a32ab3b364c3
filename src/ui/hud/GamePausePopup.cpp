#include "ui/hud/GamePausePopup.h"

#include "model/settings/AudioSettings.h"
#include "play/level/GameManager.h"
#include "play/level/LevelSignals.h"
#include "platform/anim/Animator.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/GameObject.h"
#include "platform/core/Time.h"

GamePausePopup::GamePausePopup() {
    resumeListener_ = LevelSignals::get().resumeRequested.connect([this] { btnResume(); });
}

void GamePausePopup::onEnable() {
    musicListener_ = AudioSettings::changed().connect([this] {
        if (bgAudio) bgAudio->setVolume(AudioSettings::music());
    });
    if (_animator && _animator->hasState("open")) {
        _animator->setEndCallback("open", [this] { pauseGame(); });
        _animator->setEndCallback("close", [this] { gameResume(); });
        _animator->play("open");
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
    if (_gamemanager) _gamemanager->setVolumeCharacter(AudioSettings::sound());
    if (_animator && _animator->hasState("close"))
        _animator->play("close");
    else
        gameResume();
}

void GamePausePopup::gameResume() {
    gameObject().setActive(false);
}
