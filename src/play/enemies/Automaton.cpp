/*
 * Rolls between two attack clips, each with its own sound, and adds an impact sound to the shared
 * hit handling.
 */
#include "play/enemies/Automaton.h"

#include "platform/core/Random.h"
#include "play/enemies/EnemiesAnimation.h"
#include "play/enemies/EnemyParts.h"
#include "play/run/LevelRun.h"

void Automaton::configure(EnemyParts& parts) {
    audioSkill_ = parts.sound("audioSkill");
    audioImpact_ = parts.sound("audioImpact");
}

void Automaton::attack() {
    // Enemy::attack() is not called here, so its busy flag and its turn to the hero are repeated.
    canGetHit_ = false;
    faceHero();
    rdAction_ = Random::range(0, 2);
    if (rdAction_ == 0)
        att1();
    else
        att2();
}

void Automaton::att1() {
    playClip(&EnemiesAnimation::Parts::attack, false);
    playAudio(parts().audioAttack);
}

void Automaton::att2() {
    playClip(&EnemiesAnimation::Parts::skill, false);
    playAudio(audioSkill_);
}

void Automaton::hit(int _damage) {
    // Same test as in Enemy::hit(), repeated so that a blow the base ignores makes no impact
    // sound.
    if (run().endGame() || run().gamePaused() || dead_) return;
    Enemy::hit(_damage);
    playAudio(audioImpact_);
}
