#include "play/enemies/SwampBeast.h"

#include "play/enemies/EnemiesAnimation.h"
#include "play/enemies/EnemyParts.h"

void SwampBeast::configure(EnemyParts& parts) {
    audioSkill_ = parts.sound("_audioSkill");
}

void SwampBeast::control() {
    if (!beginControl()) return;
    const float d = distanceWithHero_;
    if (inAttackRange())
        attack();
    else if (parts().distanceMax <= d && d < skillReach)
        skill();
    else
        standOffMove();
}

void SwampBeast::skill() {
    Enemy::skill();
    playClip(&EnemiesAnimation::Parts::skill, false);
    playAudio(audioSkill_);
}
