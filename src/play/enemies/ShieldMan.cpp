#include "play/enemies/ShieldMan.h"

#include "platform/core/GameObject.h"
#include "play/enemies/EnemyParts.h"

void ShieldMan::configure(EnemyParts& parts) {
    if (parts.hasBox("boxSkill")) boxSkill_ = parts.box("boxSkill");
}

void ShieldMan::die() {
    Enemy::die();
}
