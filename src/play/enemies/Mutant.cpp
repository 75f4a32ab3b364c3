#include "play/enemies/Mutant.h"

#include "play/enemies/EnemyParts.h"
#include "play/enemies/MutantShot.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/GameObject.h"
#include "platform/core/SceneManager.h"
#include "platform/physics/CircleCollider2D.h"

void Mutant::configure(EnemyParts& parts) {
    GameObject& shot = SceneManager::createObject("objSkill", parts.root);
    shot.setActive(false);
    shot.setTag("enemyAtt");
    MutantShot& s = shot.addComponent<MutantShot>();
    s.parent = this;
    s.posLeft = parts.point("posLeft");
    s.posRight = parts.point("posRight");
    shot.addComponent<CircleCollider2D>(0.3f, true);
    s._audio = &shot.addComponent<AudioSource>();
    s.audio_loop = parts.sound("audio_loop");
    s.audio_impact = parts.sound("audio_impact");
    s.obj = &SceneManager::createObject("obj", &shot);
    s.impact = &SceneManager::createObject("impact", &shot);
    s.impact->setActive(false);
    objSkill = &s;
}

void Mutant::attack() {
    Enemy::attack();
    if (isActiveAndEnabled()) startRoutine(fireLater());
}

Routine Mutant::fireLater() {
    co_await WaitForSeconds{shotDelay};
    if (isDie || !objSkill) co_return;
    objSkill->gameObject().setActive(true);
}
