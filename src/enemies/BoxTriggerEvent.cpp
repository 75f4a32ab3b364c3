/*
 * Reports the hero entering this trigger to the enemy in parrent, with the box's x position added
 * for skill boxes.
 */
#include "enemies/BoxTriggerEvent.h"

#include "enemies/Enemies.h"
#include "platform/core/GameObject.h"
#include "platform/physics/Collider2D.h"

void BoxTriggerEvent::onTriggerEnter2D(Collider2D& other) {
    if (!parrent || !other.gameObject().compareTag("hero")) return;
    parrent->triggerHero();
    if (is_Skill) parrent->superSkillHero(transform().position().x);
}
