#include "play/enemies/SpearKnight.h"

#include "platform/anim/Tween.h"
#include "platform/core/GameObject.h"
#include "platform/core/Random.h"
#include "play/enemies/EnemiesAnimation.h"
#include "play/enemies/EnemyParts.h"

void SpearKnight::configure(EnemyParts& parts) {
    boxNormal_ = parts.box("boxFake");
    boxRotation_ = parts.box("boxRotation");
    audioRotation_ = parts.sound("_audioRotation");
    audioLightning_ = parts.sound("_audioLighting");
    audioSkill_ = parts.sound("_audioSkill");
}

void SpearKnight::control() {
    if (!beginControl()) return;
    const float d = distanceWithHero_;
    if (inAttackRange()) {
        rdA_ = Random::range(0, 3);
        if (rdA_ == 0)
            thrust();
        else if (rdA_ == 1)
            spinDash();
        else
            lightning();
    } else if (parts().distanceMax <= d && d < 8.0f) {
        rdA_ = Random::range(0, 6);
        if (rdA_ < 4)
            skill();
        else
            standOffMove();
    } else {
        standOffMove();
    }
}

void SpearKnight::useBox(GameObject* box) {
    if (!animations()) return;
    GameObject* shown = animations()->boxFake();
    if (shown && shown != box) shown->setActive(false);
    animations()->setBoxFake(box);
}

void SpearKnight::thrust() {
    useBox(boxNormal_);
    playClip(&EnemiesAnimation::Parts::attack, false);
    playAudio(parts().audioAttack);
}

void SpearKnight::spinDash() {
    useBox(boxRotation_);
    playClip(&EnemiesAnimation::Parts::skill, false);
    const float target = facingLeft() ? heroX() - 4.0f : heroX() + 4.0f;
    Tween::move(gameObject(), {target, parts().groundY, 0.0f}, 1.0f).setEase(Ease::Linear);
    playAudio(audioRotation_);
    startRoutine(turnAround(1.0f));
}

Routine SpearKnight::turnAround(float seconds) {
    co_await WaitForSeconds{seconds};
    if (dead_) co_return;
    faceRight(facingLeft());
}

void SpearKnight::lightning() {
    useBox(boxNormal_);
    playClip(&EnemiesAnimation::Parts::skill2, false);
    playAudio(audioLightning_);
}

void SpearKnight::skill() {
    Enemy::skill();
    playClip(&EnemiesAnimation::Parts::skill3, false);
    playAudio(audioSkill_);
}
