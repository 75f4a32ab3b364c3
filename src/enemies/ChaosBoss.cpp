#include "enemies/ChaosBoss.h"

#include "enemies/EnemiesAnimation.h"
#include "enemies/EnemyParts.h"
#include "platform/core/Random.h"

void ChaosBoss::configure(EnemyParts& parts) {
    audioSkill = parts.sound("audioSkill");
}

void ChaosBoss::control() {
    if (!beginControl()) return;
    const float d = distanceWithHero;
    if (inAttackRange()) {
        rdSkill = Random::range(0, 2);
        if (rdSkill == 1) skill();
        else attack();
    } else if (distanceMax <= d && d < skillReach) {
        skill();
    } else {
        standOffMove();
    }
}

void ChaosBoss::skill() {
    Enemies::skill();
    if (_animations) _animations->play(_animations->skill, false);
    playAudio(audioSkill);
}
