#include "play/enemies/ShieldManBoss.h"

#include "platform/anim/Tween.h"
#include "platform/core/GameObject.h"
#include "play/enemies/EnemiesAnimation.h"
#include "play/enemies/EnemyParts.h"

void ShieldManBoss::configure(EnemyParts& parts) {
    boxSkill_ = parts.box("boxSkill");
    // The charge box is shown and hidden by the skill clip's events.
    if (animations()) animations()->setBoxFakeSkill(boxSkill_);
    audioSkill_ = parts.sound("_audioSkill");
}

void ShieldManBoss::control() {
    if (!beginControl()) return;
    attackSkillOrStandOff(chargeReach, rdSkill_);
}

void ShieldManBoss::skill() {
    Enemy::skill();
    faceHero();
    const Vec3 here = transform().position();
    chargeTarget_ = heroX() < here.x ? here - Vec3{5.0f, 0.0f, 0.0f} : here + Vec3{5.0f, 0.0f, 0.0f};
    playClip(&EnemiesAnimation::Parts::skill, false);
    Tween::move(gameObject(), chargeTarget_, 0.3f).setDelay(0.3f).setEase(Ease::Linear);
    playAudio(audioSkill_);
}

void ShieldManBoss::die() {
    Enemy::die();
    if (boxSkill_) boxSkill_->setActive(false);
}
