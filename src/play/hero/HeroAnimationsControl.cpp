/*
 * Routes the skeleton's clip events to the hero's state changes and to switching the attack boxes
 * on and off, and applies clips and facing to the figure. awake() hooks the listener to
 * onAnimationEvent(), and landed() feeds events through that same function. Events arriving before
 * a hero is set are dropped.
 */
#include "play/hero/HeroAnimationsControl.h"

#include <cmath>

#include "platform/anim/SkeletonAnimation.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/GameObject.h"
#include "play/hero/Hero.h"
#include "play/run/LevelHost.h"

void HeroAnimationsControl::awake() {
    if (!parts_.state) parts_.state = gameObject().getComponent<SkeletonAnimation>();
    if (parts_.state) parts_.state->setOnEvent([this](const std::string& event) { onAnimationEvent(event); });
}

void HeroAnimationsControl::play(const std::string& clip, bool loop) {
    if (parts_.state) parts_.state->play(clip, loop);
}

void HeroAnimationsControl::setRotation(const Vec3& euler) {
    Transform& t = transform();
    t.setLocalEulerAngles(euler);
    // Rotation is not composed into positions; the mirrored x scale carries the children along.
    const float sx = std::fabs(t.localScale().x);
    Vec3 scale = t.localScale();
    // Built from the absolute scale, so repeated calls don't flip it back: at y = 180 a scale of
    // 1.5 becomes -1.5 and stays -1.5 on the next call.
    scale.x = std::fabs(euler.y - 180.0f) < 1.0f ? -sx : sx;
    t.setLocalScale(scale);
}

Vec3 HeroAnimationsControl::rotation() const {
    return transform().localEulerAngles();
}

bool HeroAnimationsControl::facingRight() const {
    return transform().localEulerAngles().y == 0.0f;
}

void HeroAnimationsControl::onAnimationEvent(const std::string& event) {
    Hero* hero = parts_.hero;
    if (!hero) return;
    auto show = [](GameObject* obj, bool visible) {
        if (obj) obj->setActive(visible);
    };
    if (event == animationDone) {
        // Ends the finished action first, because the moves, jump and attack requested below are
        // gated on the hero's state.
        hero->onClipDone();
        if (hero->moveHeld()) {
            // An arrow of 0 with a move still held goes right.
            if (hero->arrow() < 0)
                hero->moveLeft();
            else
                hero->moveRight();
        } else {
            play(clips_.idle, true);
        }
        if (hero->poweredUp()) show(hero->parts().auraEffect, true);
        // With both buttons held, the jump is requested before the attack.
        if (hero->jumpHeld()) hero->jump();
        if (hero->attackHeld()) hero->attack();
    } else if (event == idlePlaying) {
        hero->onClipStarted();
    } else if (event == enableBox) {
        show(parts_.boxFake, true);
    } else if (event == disableBox) {
        show(parts_.boxFake, false);
        hero->setRotationHero();
    } else if (event == rotationStart) {
        show(parts_.boxRotation, true);
    } else if (event == rotationEnd) {
        hero->onLongRotationEnd();
        show(parts_.boxRotation, false);
    } else if (event == strBoxLand) {
        show(parts_.boxLand, true);
        if (LevelHost* host = hero->run().host()) host->playCamAnimation(0.0f, "cameraVibrate2");
    } else if (event == strCanMove) {
        hero->setCanMove(true);
    } else if (event == strCantMove) {
        hero->setCanMove(false);
    }
}

void HeroAnimationsControl::landed() {
    // Must come before "done", which starts another clip and would hide that the air spin was
    // playing.
    if (parts_.state && parts_.state->currentClip() == clips_.sortRotation) onAnimationEvent(rotationEnd);
    onAnimationEvent(strBoxLand);
    onAnimationEvent(idlePlaying);
    onAnimationEvent(animationDone);
}
