/*
 * Leaves the choice between attack, skill and walking to the shared decision, and gives the skill
 * its clip and sound.
 */
#include "play/enemies/ChaosBoss.h"

#include "play/enemies/EnemiesAnimation.h"
#include "play/enemies/EnemyParts.h"

void ChaosBoss::configure(EnemyParts& parts) {
    audioSkill_ = parts.sound("audioSkill");
}

void ChaosBoss::control() {
    if (!beginControl()) return;
    attackSkillOrStandOff(skillReach, rdSkill_);
}

void ChaosBoss::skill() {
    // The base call only clears canGetHit_; the clip's "done" event or its end sets it again.
    Enemy::skill();
    playClip(&EnemiesAnimation::Parts::skill, false);
    playAudio(audioSkill_);
}
