/*
 * Turns the player's keys into orders for the hero and the skill buttons. Each frame readKeys()
 * sorts key presses and releases into the same public methods that other callers can use, and
 * these check for a hero and, where an action would start, for a running level. Ending a hold
 * skips the second check, so that no hold outlives a pause or the end of the level.
 */
#include "play/level/HeroControls.h"

#include "platform/input/Input.h"
#include "play/hero/Hero.h"
#include "play/level/GameManager.h"
#include "play/level/SkillBar.h"
#include "play/run/LevelRun.h"

bool HeroControls::levelRunning() const {
    return !level_.run().gamePaused() && !level_.run().endGame();
}

void HeroControls::readKeys(bool paused) {
    if (paused) {
        // A key let go under the popup must not leave its hold running afterwards.
        if (Input::getKeyUp(KeyCode::UpArrow)) jumpUp();
        if (Input::getKeyUp(KeyCode::V)) attackUp();
        return;
    }

    // One walking order per frame, and a press wins over a release: letting go of left while
    // pressing right in the same frame turns the hero instead of stopping him.
    if (Input::getKeyDown(KeyCode::LeftArrow))
        moveLeft();
    else if (Input::getKeyDown(KeyCode::RightArrow))
        moveRight();
    else if (Input::getKeyUp(KeyCode::LeftArrow) || Input::getKeyUp(KeyCode::RightArrow))
        idle();

    // Asked on every frame the key is down, unlike the attack, which is started once per press and
    // then held.
    if (Input::getKey(KeyCode::UpArrow)) jump();
    // Letting go of the key ends the held jump, as releasing the jump button does.
    if (Input::getKeyUp(KeyCode::UpArrow)) jumpUp();

    if (Input::getKeyDown(KeyCode::V))
        attackDown();
    else if (Input::getKeyUp(KeyCode::V))
        attackUp();

    SkillBar& skills = level_.skillBar();
    if (Input::getKeyDown(KeyCode::Alpha1)) skills.skillSingle();
    if (Input::getKeyDown(KeyCode::Alpha2)) skills.skillUpgrade();
    if (Input::getKeyDown(KeyCode::Alpha3)) skills.skillBeam();
    if (Input::getKeyDown(KeyCode::Alpha4)) skills.callPetSupport();
    if (Input::getKeyDown(KeyCode::Alpha5)) skills.powerUp();
}

void HeroControls::moveLeft() {
    // Noted before the checks, so the player's wish is kept even when the hero already faces left
    // or the level is paused.
    joytickArrow_ = -1;
    Hero* hero = level_.parts().hero;
    if (!hero || hero->arrow() == -1) return;
    if (!levelRunning()) return;
    hero->moveLeft();
    hero->setArrow(-1);
}

void HeroControls::moveRight() {
    joytickArrow_ = 1;
    Hero* hero = level_.parts().hero;
    if (!hero || hero->arrow() == 1) return;
    if (!levelRunning()) return;
    hero->moveRight();
    hero->setArrow(1);
}

void HeroControls::idle() {
    Hero* hero = level_.parts().hero;
    if (!levelRunning() || !hero) return;
    hero->idle();
    joytickArrow_ = 0;
}

void HeroControls::jump() {
    Hero* hero = level_.parts().hero;
    if (!levelRunning() || !hero) return;
    hero->jump();
    hero->holdJump(true);
}

// No levelRunning() check here: a hold must end under the pause too.
void HeroControls::jumpUp() {
    if (Hero* hero = level_.parts().hero) hero->holdJump(false);
}

void HeroControls::attackDown() {
    Hero* hero = level_.parts().hero;
    if (!levelRunning() || !hero) return;
    hero->holdAttack(true);
    hero->attack();
}

void HeroControls::attackUp() {
    if (Hero* hero = level_.parts().hero) hero->holdAttack(false);
}
