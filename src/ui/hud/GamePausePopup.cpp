#include "ui/hud/GamePausePopup.h"

#include "model/data/GameConfig.h"
#include "play/level/GameManager.h"
#include "play/run/LevelSignals.h"
#include "platform/anim/Animator.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/store/PlayerPrefs.h"
#include "platform/ui/Slider.h"

GamePausePopup::GamePausePopup() {
    resumeListener_ = LevelSignals::get().resumeRequested.connect([this] { btnResume(); });
}

void GamePausePopup::onEnable() {
    if (_animator && _animator->hasState("open")) {
        _animator->setEndCallback("open", [this] { pauseGame(); });
        _animator->setEndCallback("close", [this] { gameResume(); });
        _animator->play("open");
    } else {
        pauseGame();
    }
}

void GamePausePopup::pauseGame() {
    Time::setTimeScale(0.0f);
}

void GamePausePopup::btnResume() {
    Time::setTimeScale(1.0f);
    if (_gamemanager) _gamemanager->setVolumeCharacter(GameConfig::soundVolume);
    if (_animator && _animator->hasState("close"))
        _animator->play("close");
    else
        gameResume();
}

void GamePausePopup::gameResume() {
    gameObject().setActive(false);
}

void GamePausePopup::onSoundChange() {
    if (!sliderSound) return;
    GameConfig::soundVolume = sliderSound->value();
    PlayerPrefs::setFloat("SOUND_VOLUME", GameConfig::soundVolume);
}

void GamePausePopup::onMusicChange() {
    if (!sliderMusic) return;
    GameConfig::musicVolume = sliderMusic->value();
    PlayerPrefs::setFloat("MUSIC_VOLUME", GameConfig::musicVolume);
    if (bgAudio) bgAudio->setVolume(GameConfig::musicVolume);
}
