/*
 * Turns a trigger entry by an object tagged "hero" into a blow from the wired enemy.
 */
#include "play/enemies/BoxTriggerEvent.h"

#include "platform/core/GameObject.h"
#include "platform/physics/Collider2D.h"
#include "play/enemies/Enemy.h"

void BoxTriggerEvent::onTriggerEnter2D(Collider2D& other) {
    Enemy* parent = parts_.parent;
    if (!parent || !other.gameObject().compareTag("hero")) return;
    parent->triggerHero();
    // The box's x decides which way the hero is pushed.
    if (parts_.isSkill) parent->superSkillHero(transform().position().x);
}
