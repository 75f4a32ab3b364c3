#include "play/enemies/ShieldManBox.h"

#include "platform/core/GameObject.h"
#include "platform/physics/Collider2D.h"
#include "play/enemies/Enemy.h"

void ShieldManBox::onTriggerEnter2D(Collider2D& other) {
    Enemy* parent = parts_.parent;
    if (!parent || !other.gameObject().compareTag("hero")) return;
    parent->triggerHero(parent->damage() / 3);
    parent->superSkillHero(transform().position().x);
}
