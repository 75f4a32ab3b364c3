#include "play/enemies/SwampBeast.h"

#include "play/enemies/EnemiesAnimation.h"
#include "play/enemies/EnemyParts.h"

void SwampBeast::configure(EnemyParts& parts) {
    _audioSkill = parts.sound("_audioSkill");
}

void SwampBeast::control() {
    if (!beginControl()) return;
    const float d = distanceWithHero;
    if (inAttackRange()) attack();
    else if (distanceMax <= d && d < skillReach) skill();
    else standOffMove();
}

void SwampBeast::skill() {
    Enemy::skill();
    if (_animations) _animations->play(_animations->skill, false);
    playAudio(_audioSkill);
}
