// The player's controls: the keyboard, the move areas, jump and attack, and the camera shakes.
#include "play/run/LevelRun.h"
#include "play/level/GameManager.h"
#include "play/run/LevelSignals.h"
#include "play/hero/Hero.h"
#include "platform/anim/Animator.h"
#include "platform/core/GameObject.h"
#include "platform/input/Input.h"

namespace {
bool levelRunning(const LevelRun& run) {
    return !run.gamePaused() && !run.endGame();
}
} // namespace

void GameManager::update() {
    // The pause window covers the on-screen controls; the keys are held back the same way.
    const bool paused = popupGamePause && popupGamePause->activeSelf();
    if (Input::getKeyDown(KeyCode::Escape) && popupGamePause) {
        if (!paused) {
            if (!run_->endGame()) openPopupGamePause();
        } else {
            LevelSignals::get().resumeRequested.emit();
        }
    }
    if (paused) {
        // A key let go under the popup must not leave its hold running afterwards.
        if (Input::getKeyUp(KeyCode::UpArrow)) jumpUp();
        if (Input::getKeyUp(KeyCode::V)) attackUp();
        return;
    }

    if (Input::getKeyDown(KeyCode::LeftArrow))
        moveLeft();
    else if (Input::getKeyDown(KeyCode::RightArrow))
        moveRight();
    else if (Input::getKeyUp(KeyCode::LeftArrow) || Input::getKeyUp(KeyCode::RightArrow))
        idle();

    if (Input::getKey(KeyCode::UpArrow)) jump();
    // Letting go of the key ends the held jump, as releasing the jump button does.
    if (Input::getKeyUp(KeyCode::UpArrow)) jumpUp();

    if (Input::getKeyDown(KeyCode::V))
        attackDown();
    else if (Input::getKeyUp(KeyCode::V))
        attackUp();

    if (Input::getKeyDown(KeyCode::Alpha1)) skillBar_.skillSingle();
    if (Input::getKeyDown(KeyCode::Alpha2)) skillBar_.skillUpgrade();
    if (Input::getKeyDown(KeyCode::Alpha3)) skillBar_.skillBeam();
    if (Input::getKeyDown(KeyCode::Alpha4)) skillBar_.callPetSupport();
    if (Input::getKeyDown(KeyCode::Alpha5)) skillBar_.powerUp();
}

void GameManager::moveLeft() {
    joytickArrow = -1;
    if (!hero || hero->arrow == -1) return;
    if (!levelRunning(*run_)) return;
    hero->moveLeft();
    hero->arrow = -1;
}

void GameManager::moveRight() {
    joytickArrow = 1;
    if (!hero || hero->arrow == 1) return;
    if (!levelRunning(*run_)) return;
    hero->moveRight();
    hero->arrow = 1;
}

void GameManager::idle() {
    if (!levelRunning(*run_) || !hero) return;
    hero->idle();
    joytickArrow = 0;
}

void GameManager::jump() {
    if (!levelRunning(*run_) || !hero) return;
    hero->jump();
    Hero::jumpLoop = true;
}

void GameManager::jumpUp() {
    Hero::jumpLoop = false;
}

void GameManager::attackDown() {
    if (!levelRunning(*run_) || !hero) return;
    Hero::is_loopCombo = true;
    hero->attack();
}

void GameManager::attackUp() {
    Hero::is_loopCombo = false;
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
    if (_animatorCamera) _animatorCamera->play(state);
}
