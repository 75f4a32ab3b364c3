/*
 * Gives the boss a skill with its own sound and animation.
 */
#include "enemies/ChaosBoss.h"

#include "enemies/EnemiesAnimation.h"
#include "enemies/EnemyParts.h"

void ChaosBoss::configure(EnemyParts& parts) {
    audioSkill = parts.sound("audioSkill");
}

void ChaosBoss::control() {
    // False means this turn is not the boss's to act in, so nothing is chosen.
    if (!beginControl()) return;
    attackSkillOrStandOff(skillReach, rdSkill);
}

void ChaosBoss::skill() {
    Enemies::skill();
    if (_animations) _animations->play(_animations->skill, false);
    playAudio(audioSkill);
}
