#include "play/hero/HeroAnimationsControl.h"

#include <cmath>

#include "play/run/LevelHost.h"
#include "play/hero/Hero.h"
#include "platform/anim/SkeletonAnimation.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/GameObject.h"

void HeroAnimationsControl::awake() {
    if (!state) state = gameObject().getComponent<SkeletonAnimation>();
    if (state) state->onEvent = [this](const std::string& event) { onAnimationEvent(event); };
}

void HeroAnimationsControl::play(const std::string& clip, bool loop) {
    if (state) state->play(clip, loop);
}

void HeroAnimationsControl::setRotation(const Vec3& euler) {
    Transform& t = transform();
    t.localEulerAngles = euler;
    // Rotation is not composed into positions; the mirrored x scale carries the children along.
    const float sx = std::fabs(t.localScale.x);
    t.localScale.x = std::fabs(euler.y - 180.0f) < 1.0f ? -sx : sx;
}

Vec3 HeroAnimationsControl::rotation() const {
    return transform().localEulerAngles;
}

bool HeroAnimationsControl::facingRight() const {
    return transform().localEulerAngles.y == 0.0f;
}

void HeroAnimationsControl::onAnimationEvent(const std::string& event) {
    if (!hero) return;
    auto show = [](GameObject* obj, bool visible) {
        if (obj) obj->setActive(visible);
    };
    if (event == animationDone) {
        Hero::animationDone = true;
        Hero::heroCanAttack = true;
        if (Hero::btnMoveClick) {
            if (hero->arrow < 0) hero->moveLeft();
            else hero->moveRight();
        } else {
            play(idle, true);
        }
        if (hero->is_powerUp) show(hero->auraEffect, true);
        if (Hero::jumpLoop) hero->jump();
        if (Hero::is_loopCombo) hero->attack();
        hero->skill_playing = false;
    } else if (event == idlePlaying) {
        Hero::animationDone = true;
        Hero::jumping = false;
        hero->canMove = true;
        Hero::heroCanAttack = true;
        if (hero->_audioGame.run) hero->_audioGame.run->stop();
    } else if (event == enableBox) {
        show(boxFake, true);
    } else if (event == disableBox) {
        show(boxFake, false);
        hero->setRotationHero();
    } else if (event == rotationStart) {
        show(boxRotation, true);
    } else if (event == rotationEnd) {
        Hero::is_longRotation = false;
        show(boxRotation, false);
    } else if (event == strBoxLand) {
        show(boxLand, true);
        if (LevelHost* host = hero->run().host()) host->playCamAnimation(0.0f, "cameraVibrate2");
    } else if (event == strCanMove) {
        hero->canMove = true;
    } else if (event == strCantMove) {
        hero->canMove = false;
    }
}

void HeroAnimationsControl::landed() {
    if (state && state->currentClip() == sortRotation) onAnimationEvent(rotationEnd);
    onAnimationEvent(strBoxLand);
    onAnimationEvent(idlePlaying);
    onAnimationEvent(animationDone);
}
