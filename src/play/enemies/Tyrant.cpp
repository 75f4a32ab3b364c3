#include "play/enemies/Tyrant.h"

#include <cmath>

#include "play/run/LevelRun.h"
#include "play/enemies/EnemiesAnimation.h"
#include "play/enemies/EnemyParts.h"
#include "play/world/WorldSprite.h"
#include "platform/anim/Tween.h"
#include "platform/core/GameObject.h"
#include "platform/core/Random.h"

void Tyrant::configure(EnemyParts& parts) {
    _meshRenderer = parts.figure->getComponent<WorldSprite>();
    hit1 = parts.sound("hit1");
    hit2 = parts.sound("hit2");
    audioSkill_1 = parts.sound("audioSkill_1");
    audioSkill_2 = parts.sound("audioSkill_2");
    audioStart = parts.sound("audioStart");
}

void Tyrant::control() {
    if (!beginControl()) return;
    if (inAttackRange()) {
        rdSkill = Random::range(0, 2);
        if (rdSkill == 1) dashStrike();
        else attack();
        return;
    }
    // Too close or too far: blasts reach from anywhere.
    rdSkill = Random::range(0, 3);
    if (rdSkill < 2) rangedBlast();
    else standOffMove();
}

void Tyrant::attack() {
    damage = damageBefore;
    Enemy::attack();
    setRenderOrder(-10);
}

void Tyrant::skill() {
    canGetHit = false;
    setRenderOrder(100);
}

void Tyrant::updatePosition() {
    Enemy::updatePosition();
    setRenderOrder(-10);
}

void Tyrant::hit(int _damage) {
    if (run().endGame() || run().gamePaused() || isDie) return;
    Enemy::hit(_damage);
    playAudio(hit1);
    setRenderOrder(-10);
}

void Tyrant::rangedBlast() {
    damage = static_cast<int>(0.8f * static_cast<float>(damageBefore));
    skill();
    faceHero();
    if (_animations) _animations->play(_animations->skill, false);
    playAudio(audioSkill_1);
    camAni(0.8f, "cameraVibrate2");
}

void Tyrant::dashStrike() {
    damage = static_cast<int>(0.8f * static_cast<float>(damageBefore));
    skill();
    const bool ahead = Random::range(0, 2) == 0;
    const float u = Random::range(1.0f, 2.0f);
    const float target = ahead ? heroX() + u : heroX() - u;
    faceX(target);
    const Vec3 here = transform().position();
    const float seconds = std::fabs(target - here.x) * speed;
    Tween::move(gameObject(), {target, here.y, 0.0f}, seconds).setEase(Ease::Linear);
    if (_animations) _animations->play(_animations->move, true);
    startRoutine(dashEnd(seconds));
    camAni(seconds + 1.0f, "cameraVibrate2");
}

Routine Tyrant::dashEnd(float seconds) {
    co_await WaitForSeconds{seconds};
    if (isDie) co_return;
    faceHero();
    if (_animations) _animations->play(_animations->skill2, false);
    playAudio(audioSkill_2);
}
