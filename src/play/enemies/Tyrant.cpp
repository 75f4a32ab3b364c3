#include "play/enemies/Tyrant.h"

#include <cmath>

#include "platform/anim/Tween.h"
#include "platform/core/GameObject.h"
#include "platform/core/Random.h"
#include "platform/render/SpriteRenderer.h"
#include "play/enemies/EnemiesAnimation.h"
#include "play/enemies/EnemyParts.h"
#include "play/run/LevelRun.h"

void Tyrant::configure(EnemyParts& parts) {
    meshRenderer_ = parts.figure()->getComponent<SpriteRenderer>();
    hit1_ = parts.sound("hit1");
    hit2_ = parts.sound("hit2");
    audioSkill1_ = parts.sound("audioSkill_1");
    audioSkill2_ = parts.sound("audioSkill_2");
    audioStart_ = parts.sound("audioStart");
}

void Tyrant::control() {
    if (!beginControl()) return;
    if (inAttackRange()) {
        rdSkill_ = Random::range(0, 2);
        if (rdSkill_ == 1)
            dashStrike();
        else
            attack();
        return;
    }
    // Too close or too far: blasts reach from anywhere.
    rdSkill_ = Random::range(0, 3);
    if (rdSkill_ < 2)
        rangedBlast();
    else
        standOffMove();
}

void Tyrant::attack() {
    damage_ = damageBefore_;
    Enemy::attack();
    setRenderOrder(-10);
}

void Tyrant::skill() {
    canGetHit_ = false;
    setRenderOrder(100);
}

void Tyrant::updatePosition() {
    Enemy::updatePosition();
    setRenderOrder(-10);
}

void Tyrant::hit(int _damage) {
    if (run().endGame() || run().gamePaused() || dead_) return;
    Enemy::hit(_damage);
    playAudio(hit1_);
    setRenderOrder(-10);
}

void Tyrant::rangedBlast() {
    damage_ = static_cast<int>(0.8f * static_cast<float>(damageBefore_));
    skill();
    faceHero();
    playClip(&EnemiesAnimation::Parts::skill, false);
    playAudio(audioSkill1_);
    camAni(0.8f, "cameraVibrate2");
}

void Tyrant::dashStrike() {
    damage_ = static_cast<int>(0.8f * static_cast<float>(damageBefore_));
    skill();
    const bool ahead = Random::range(0, 2) == 0;
    const float u = Random::range(1.0f, 2.0f);
    const float target = ahead ? heroX() + u : heroX() - u;
    faceX(target);
    const Vec3 here = transform().position();
    const float seconds = std::fabs(target - here.x) * speed_;
    Tween::move(gameObject(), {target, here.y, 0.0f}, seconds).setEase(Ease::Linear);
    playClip(&EnemiesAnimation::Parts::move, true);
    startRoutine(dashEnd(seconds));
    camAni(seconds + 1.0f, "cameraVibrate2");
}

Routine Tyrant::dashEnd(float seconds) {
    co_await WaitForSeconds{seconds};
    if (dead_) co_return;
    faceHero();
    playClip(&EnemiesAnimation::Parts::skill2, false);
    playAudio(audioSkill2_);
}
