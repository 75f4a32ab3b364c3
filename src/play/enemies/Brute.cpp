/*
 * Ties the figure's sorting order to the enemy's state: 20 when it attacks, -100 when it is hit or
 * idles.
 */
#include "play/enemies/Brute.h"

#include "platform/core/GameObject.h"
#include "platform/render/SpriteRenderer.h"
#include "play/enemies/EnemiesAnimation.h"
#include "play/enemies/EnemyParts.h"
#include "play/run/LevelRun.h"

void Brute::configure(EnemyParts& parts) {
    mesh_ = parts.figure()->getComponent<SpriteRenderer>();
}

void Brute::attack() {
    Enemy::attack();
    setRenderOrder(20);
}

void Brute::hit(int _damage) {
    // Repeats the base test so that an ignored blow does not change the order in mid-swing.
    if (run().endGame() || run().gamePaused() || dead_) return;
    Enemy::hit(_damage);
    setRenderOrder(-100);
}

void Brute::idle() {
    Enemy::idle();
    setRenderOrder(-100);
}

void Brute::skill() {
    // Calls the base attack directly, so the sorting order stays as it was.
    Enemy::attack();
}
