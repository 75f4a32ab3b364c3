/*
 * Starts a turn through the current GameManager when a hero-tagged collider enters the object
 * named boxGameStart.
 */
#include "play/level/BoxGameStart.h"

#include "platform/core/GameObject.h"
#include "platform/physics/Collider2D.h"
#include "play/level/GameManager.h"

void BoxGameStart::onTriggerEnter2D(Collider2D& other) {
    if (!other.gameObject().compareTag("hero") || gameObject().name() != objectName) return;
    if (GameManager::current()) GameManager::current()->startGame();
}
