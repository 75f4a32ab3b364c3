#include "play/enemies/Mutant.h"

#include "platform/audio/AudioSource.h"
#include "platform/core/GameObject.h"
#include "platform/core/SceneManager.h"
#include "platform/physics/CircleCollider2D.h"
#include "play/enemies/EnemyParts.h"
#include "play/enemies/MutantShot.h"

void Mutant::configure(EnemyParts& parts) {
    GameObject& shot = SceneManager::createObject("objSkill", parts.root());
    shot.setActive(false);
    shot.setTag("enemyAtt");
    MutantShot& s = shot.addComponent<MutantShot>();
    MutantShot::Parts wiring;
    wiring.parent = this;
    wiring.posLeft = parts.point("posLeft");
    wiring.posRight = parts.point("posRight");
    shot.addComponent<CircleCollider2D>(0.3f, true);
    wiring.audio = &shot.addComponent<AudioSource>();
    wiring.audioLoop = parts.sound("audio_loop");
    wiring.audioImpact = parts.sound("audio_impact");
    wiring.obj = &SceneManager::createObject("obj", &shot);
    wiring.impact = &SceneManager::createObject("impact", &shot);
    wiring.impact->setActive(false);
    s.wire(wiring);
    objSkill_ = &s;
}

void Mutant::attack() {
    Enemy::attack();
    if (isActiveAndEnabled()) startRoutine(fireLater());
}

Routine Mutant::fireLater() {
    co_await WaitForSeconds{shotDelay};
    if (dead_ || !objSkill_) co_return;
    objSkill_->gameObject().setActive(true);
}
