/*
 * Moves the figure between render orders as the Brute changes state: 20 while attacking, -100 once
 * hit or idle.
 */
#include "enemies/Brute.h"

#include "data/GameSave.h"
#include "enemies/EnemiesAnimation.h"
#include "enemies/EnemyParts.h"
#include "enemies/WorldSprite.h"
#include "platform/core/GameObject.h"

void Brute::configure(EnemyParts& parts) {
    _mesh = parts.figure->getComponent<WorldSprite>();
}

void Brute::attack() {
    Enemies::attack();
    setRenderOrder(20);
}

void Brute::hit(int _damage) {
    // Returns before the order changes, so a dead Brute keeps the one it had.
    if (GameSave::endGame || GameSave::gamePasue || isDie) return;
    Enemies::hit(_damage);
    setRenderOrder(-100);
}

void Brute::idle() {
    Enemies::idle();
    setRenderOrder(-100);
}

void Brute::skill() {
    // Calls the base attack directly, so the order is not raised to 20.
    Enemies::attack();
}
