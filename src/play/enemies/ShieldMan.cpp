#include "play/enemies/ShieldMan.h"

#include "play/enemies/EnemyParts.h"
#include "platform/core/GameObject.h"

void ShieldMan::configure(EnemyParts& parts) {
    if (parts.hasBox("boxSkill")) boxSkill_ = parts.box("boxSkill");
}

void ShieldMan::die() {
    Enemy::die();
}
