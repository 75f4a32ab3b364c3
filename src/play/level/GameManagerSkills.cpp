// The five skill buttons: what a press does when the button is ready.
#include "model/data/GameSave.h"
#include "play/hero/ButtonTimeCountDown.h"
#include "play/level/GameManager.h"
#include "play/hero/Hero.h"
#include "play/hero/PetAnimation.h"

bool GameManager::skillButtonReady(int index, bool needActive) const {
    const ButtonTimeCountDown* btn = btnTimeCountDowns[index];
    if (!btn || (needActive && !btn->usable())) return false;
    if (GameSave::gamePaused || GameSave::endGame) return false;
    return btn->ready();
}

void GameManager::skillSingle() {
    if (!skillButtonReady(spinButton, true) || !hero || !hero->checkAction()) return;
    hero->skillRotation();
    btnTimeCountDowns[spinButton]->restart();
}

void GameManager::skillUpgrade() {
    if (!skillButtonReady(punchButton, true) || !hero || !hero->checkAction()) return;
    hero->skill2();
    btnTimeCountDowns[punchButton]->restart();
    camAni(0.6f, "cameraVibrate2");
}

void GameManager::skillBeam() {
    if (!skillButtonReady(beamButton, true) || !hero || !hero->checkAction()) return;
    hero->skill3();
    btnTimeCountDowns[beamButton]->restart();
    switch (hero->numSkillActive()) {
    case 1:
        camAni(0.9f, "cameraVibrate3");
        break;
    case 2:
        camAni(0.7f, "cameraVibrate3");
        break;
    case 3:
        camAni(1.2f, "cameraVibrate4");
        break;
    default:
        break;
    }
}

void GameManager::callPetSupport() {
    if (!skillButtonReady(petButton, true)) return;
    btnTimeCountDowns[petButton]->restart();
    if (_petAnim) _petAnim->playAnimationAttack();
}

void GameManager::powerUp() {
    if (!skillButtonReady(powerUpButton, false) || !hero || !hero->checkAction()) return;
    hero->powerUp();
    btnTimeCountDowns[powerUpButton]->restart();
}
