// The keys held back under the pause, and the camera shakes; the hero's controls are HeroControls. Escape
// belongs to the level's windows (the screens handle it).
#include "platform/anim/Animator.h"
#include "platform/core/GameObject.h"
#include "play/level/GameManager.h"
#include "play/world/CameraFollow.h"

void GameManager::update() {
    // The pause window covers the on-screen controls; the keys are held back the same way.
    const bool paused = parts_.popupGamePause && parts_.popupGamePause->activeSelf();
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
