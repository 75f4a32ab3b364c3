#include "play/enemies/ShieldManBoss.h"

#include "play/enemies/EnemiesAnimation.h"
#include "play/enemies/EnemyParts.h"
#include "platform/anim/Tween.h"
#include "platform/core/GameObject.h"

void ShieldManBoss::configure(EnemyParts& parts) {
    boxSkill = parts.box("boxSkill");
    // The charge box is shown and hidden by the skill clip's events.
    if (_animations) _animations->boxFakeSkill = boxSkill;
    _audioSkill = parts.sound("_audioSkill");
}

void ShieldManBoss::control() {
    if (!beginControl()) return;
    attackSkillOrStandOff(chargeReach, rdSkill);
}

void ShieldManBoss::skill() {
    Enemy::skill();
    faceHero();
    const Vec3 here = transform().position();
    pos = heroX() < here.x ? here - Vec3{5.0f, 0.0f, 0.0f} : here + Vec3{5.0f, 0.0f, 0.0f};
    if (_animations) _animations->play(_animations->skill, false);
    Tween::move(gameObject(), pos, 0.3f).setDelay(0.3f).setEase(Ease::Linear);
    playAudio(_audioSkill);
}

void ShieldManBoss::die() {
    Enemy::die();
    if (boxSkill) boxSkill->setActive(false);
}
