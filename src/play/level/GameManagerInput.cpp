// The keyboard's pause key and the camera shakes; the hero's controls are HeroControls.
#include "platform/anim/Animator.h"
#include "platform/core/GameObject.h"
#include "platform/input/Input.h"
#include "play/level/GameManager.h"
#include "play/run/LevelRun.h"
#include "play/run/LevelSignals.h"
#include "play/world/CameraFollow.h"

void GameManager::update() {
    // The pause window covers the on-screen controls; the keys are held back the same way.
    const bool paused = parts_.popupGamePause && parts_.popupGamePause->activeSelf();
    if (Input::getKeyDown(KeyCode::Escape) && parts_.popupGamePause) {
        if (!paused) {
            if (!run_->endGame()) openPopupGamePause();
        } else {
            LevelSignals::get().resumeRequested.emit();
        }
    }
    controls_.readKeys(paused);
}

void GameManager::camAni(float delay) {
    camAni(delay, "cameraVibrate1");
}

void GameManager::camAni(float delay, const std::string& state) {
    startRoutine(camShake(delay, state));
}

void GameManager::playCamAnimation(float delay, const std::string& state) {
    startRoutine(camShake(delay, state));
}

Routine GameManager::camShake(float delay, std::string state) {
    co_await WaitForSeconds{delay};
    if (parts_._animatorCamera) parts_._animatorCamera->play(state);
    if (parts_.cam) parts_.cam->shake(state);
}
