/*
 * On touching the hero, passes on a third of parrent's damage, 30 for 90, then the box's x
 * position.
 */
#include "enemies/ShieldManBox.h"

#include "enemies/Enemies.h"
#include "platform/core/GameObject.h"
#include "platform/physics/Collider2D.h"

void ShieldManBox::onTriggerEnter2D(Collider2D& other) {
    if (!parrent || !other.gameObject().compareTag("hero")) return;
    parrent->triggerHero(parrent->damage / 3);
    parrent->superSkillHero(transform().position().x);
}
