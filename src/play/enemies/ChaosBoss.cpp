#include "play/enemies/ChaosBoss.h"

#include "play/enemies/EnemiesAnimation.h"
#include "play/enemies/EnemyParts.h"

void ChaosBoss::configure(EnemyParts& parts) {
    audioSkill = parts.sound("audioSkill");
}

void ChaosBoss::control() {
    if (!beginControl()) return;
    attackSkillOrStandOff(skillReach, rdSkill);
}

void ChaosBoss::skill() {
    Enemy::skill();
    if (_animations) _animations->play(_animations->skill, false);
    playAudio(audioSkill);
}
