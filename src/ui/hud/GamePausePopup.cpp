/*
 * Stops the game by setting the global time scale to 0 and, on a resume press, sets it back to 1
 * before the window goes away. Enabling leads through "open" to pauseGame, and a press leads
 * through "close" to gameResume; without an animator or the state, that step runs at once.
 * resumable_ is true only between the two.
 */
#include "ui/hud/GamePausePopup.h"

#include "model/settings/AudioSettings.h"
#include "platform/anim/Animator.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "play/level/GameManager.h"

void GamePausePopup::followLevel(GameManager* gameManager, AudioSource* bgAudio) {
    gameManager_ = gameManager;
    bgAudio_ = bgAudio;
}

void GamePausePopup::onEnable() {
    musicListener_ = AudioSettings::changed().connect([this] {
        if (bgAudio_) bgAudio_->setVolume(AudioSettings::music());
    });
    resumable_ = false;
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
    resumable_ = true;
}

void GamePausePopup::btnResume() {
    if (!resumable_) return;
    resumable_ = false;
    // Time runs again before the closing starts, so the game is already moving while the window
    // closes.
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
