/*
 * Adds an optional skill box to Enemies; boxSkill stays null when the parts have none.
 */
#include "enemies/ShieldMan.h"

#include "enemies/EnemyParts.h"
#include "platform/core/GameObject.h"

void ShieldMan::configure(EnemyParts& parts) {
    if (parts.hasBox("boxSkill")) boxSkill = parts.box("boxSkill");
}

void ShieldMan::die() {
    Enemies::die();
}
