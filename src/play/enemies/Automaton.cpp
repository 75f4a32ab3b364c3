#include "play/enemies/Automaton.h"

#include "play/run/LevelRun.h"
#include "play/enemies/EnemiesAnimation.h"
#include "play/enemies/EnemyParts.h"
#include "platform/core/Random.h"

void Automaton::configure(EnemyParts& parts) {
    audioSkill = parts.sound("audioSkill");
    audioImpact = parts.sound("audioImpact");
}

void Automaton::attack() {
    canGetHit = false;
    rdAction = Random::range(0, 2);
    if (rdAction == 0) att1();
    else att2();
}

void Automaton::att1() {
    if (_animations) _animations->play(_animations->attack, false);
    playAudio(audioAttack);
}

void Automaton::att2() {
    if (_animations) _animations->play(_animations->skill, false);
    playAudio(audioSkill);
}

void Automaton::hit(int _damage) {
    if (run().endGame() || run().gamePaused() || isDie) return;
    Enemy::hit(_damage);
    playAudio(audioImpact);
}
