// The five skill buttons: what a press does when the button is ready.
#include "play/run/LevelRun.h"
#include "play/hero/ButtonTimeCountDown.h"
#include "play/level/GameManager.h"
#include "play/hero/Hero.h"
#include "play/hero/PetAnimation.h"

// A press counts only when the button exists, the level is neither paused nor over and the
// countdown is ready; needActive also requires the button's isActive flag. The index is not
// checked, so it must lie within btnTimeCountDowns.
bool GameManager::skillButtonReady(int index, bool needActive) const {
    const ButtonTimeCountDown* btn = btnTimeCountDowns[index];
    if (!btn || (needActive && !btn->isActive)) return false;
    if (run_->gamePaused() || run_->endGame()) return false;
    return btn->ready();
}

void GameManager::skillSingle() {
    if (!skillButtonReady(spinButton, true) || !hero || !hero->checkAction()) return;
    hero->skill_rotation();
    // Restarted only once the skill is used, so a press refused by checkAction() costs no waiting
    // time.
    btnTimeCountDowns[spinButton]->restart();
}

void GameManager::skillUpgrade() {
    if (!skillButtonReady(punchButton, true) || !hero || !hero->checkAction()) return;
    hero->skill_2();
    btnTimeCountDowns[punchButton]->restart();
    camAni(0.6f, "cameraVibrate2");
}

void GameManager::skillBeam() {
    if (!skillButtonReady(beamButton, true) || !hero || !hero->checkAction()) return;
    hero->skill_3();
    btnTimeCountDowns[beamButton]->restart();
    // Read after skill_3() has run: 2 shakes the camera after 0.7 s, and a value outside 1 to 3
    // gives no shake.
    switch (hero->numSKillActive) {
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

// Does not ask the hero's checkAction(), unlike the other four skills.
void GameManager::callPetSupport() {
    if (!skillButtonReady(petButton, true)) return;
    btnTimeCountDowns[petButton]->restart();
    if (_petAnim) _petAnim->playAnimationAttack();
}

void GameManager::powerUp() {
    if (!skillButtonReady(powerUpButton, false) || !hero || !hero->checkAction()) return;
    hero->PowerUp();
    btnTimeCountDowns[powerUpButton]->restart();
}
