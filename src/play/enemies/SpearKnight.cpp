#include "play/enemies/SpearKnight.h"

#include "play/enemies/EnemiesAnimation.h"
#include "play/enemies/EnemyParts.h"
#include "platform/anim/Tween.h"
#include "platform/core/GameObject.h"
#include "platform/core/Random.h"

void SpearKnight::configure(EnemyParts& parts) {
    boxNormal = parts.box("boxFake");
    boxRotation = parts.box("boxRotation");
    _audioRotation = parts.sound("_audioRotation");
    _audioLighting = parts.sound("_audioLighting");
    _audioSkill = parts.sound("_audioSkill");
}

void SpearKnight::control() {
    if (!beginControl()) return;
    const float d = distanceWithHero;
    if (inAttackRange()) {
        rdA = Random::range(0, 3);
        if (rdA == 0) thrust();
        else if (rdA == 1) spinDash();
        else lightning();
    } else if (distanceMax <= d && d < 8.0f) {
        rdA = Random::range(0, 6);
        if (rdA < 4) skill();
        else standOffMove();
    } else {
        standOffMove();
    }
}

void SpearKnight::useBox(GameObject* box) {
    if (!_animations) return;
    if (_animations->boxFake && _animations->boxFake != box) _animations->boxFake->setActive(false);
    _animations->boxFake = box;
}

void SpearKnight::thrust() {
    useBox(boxNormal);
    if (_animations) _animations->play(_animations->attack, false);
    playAudio(audioAttack);
}

void SpearKnight::spinDash() {
    useBox(boxRotation);
    if (_animations) _animations->play(_animations->skill, false);
    const float target = facingLeft() ? heroX() - 4.0f : heroX() + 4.0f;
    Tween::move(gameObject(), {target, posYBefore, 0.0f}, 1.0f).setEase(Ease::Linear);
    playAudio(_audioRotation);
    startRoutine(turnAround(1.0f));
}

Routine SpearKnight::turnAround(float seconds) {
    co_await WaitForSeconds{seconds};
    if (isDie) co_return;
    faceRight(facingLeft());
}

void SpearKnight::lightning() {
    useBox(boxNormal);
    if (_animations) _animations->play(_animations->skill2, false);
    playAudio(_audioLighting);
}

void SpearKnight::skill() {
    Enemy::skill();
    if (_animations) _animations->play(_animations->skill3, false);
    playAudio(_audioSkill);
}
