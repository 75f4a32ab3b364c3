#include "play/enemies/Brute.h"

#include "platform/core/GameObject.h"
#include "play/enemies/EnemiesAnimation.h"
#include "play/enemies/EnemyParts.h"
#include "play/run/LevelRun.h"
#include "play/world/WorldSprite.h"

void Brute::configure(EnemyParts& parts) {
    mesh_ = parts.figure()->getComponent<WorldSprite>();
}

void Brute::attack() {
    Enemy::attack();
    setRenderOrder(20);
}

void Brute::hit(int _damage) {
    if (run().endGame() || run().gamePaused() || dead_) return;
    Enemy::hit(_damage);
    setRenderOrder(-100);
}

void Brute::idle() {
    Enemy::idle();
    setRenderOrder(-100);
}

void Brute::skill() {
    Enemy::attack();
}
