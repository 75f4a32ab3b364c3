#include "play/enemies/Warlord.h"

#include "model/data/GameConfig.h"
#include "play/run/LevelRun.h"
#include "play/enemies/EnemiesAnimation.h"
#include "play/enemies/EnemyParts.h"
#include "play/world/WorldSprite.h"
#include "platform/core/GameObject.h"
#include "platform/core/Random.h"
#include "platform/physics/BoxCollider2D.h"

void Warlord::configure(EnemyParts& parts) {
    // Its own base damage is the authored one: its blows do not follow level or difficulty.
    damageBefore = damage;
    mesh = parts.figure->getComponent<WorldSprite>();
    boxSkillCircle = parts.box("boxSkillCircle");
    box = parts.box("boxFake")->getComponent<BoxCollider2D>();
    if (box) punchBox_ = box->size;
    audioExplosive = parts.sound("audioExplosive");
    audioLaser = parts.sound("audioLaser");
    audioCircle = parts.sound("audioCircle");
    hit1 = parts.sound("hit1");
    hit2 = parts.sound("hit2");
}

void Warlord::control() {
    if (!beginControl()) return;
    const float d = distanceWithHero;
    if (inAttackRange()) {
        attack();
    } else if (distanceMax <= d && d < 4.0f) {
        rdAction = Random::range(0, 4);
        if (rdAction < 2) laser();
        else if (rdAction == 2) explosivePunch();
        else energyCircle();
    } else if (4.0f <= d && d < 7.0f) {
        rdAction = Random::range(0, 3);
        if (rdAction < 2) energyCircle();
        else standOffMove();
    } else {
        standOffMove();
    }
}

void Warlord::attack() {
    canGetHit = false;
    ++count;
    if (count > 2) {
        rdAction = Random::range(0, 3);
        if (rdAction < 2) explosivePunch();
        else laser();
        count = 0;
        return;
    }
    punchBase();
}

void Warlord::punchBase() {
    setRenderOrder(-100);
    damage = damageBefore;
    // A laser or explosion left the box wide; a punch reaches only its own length.
    if (box) box->size = punchBox_;
    if (_animations) _animations->play(_animations->attack, false);
    playAudio(audioAttack);
    playAudio(audioAttack, 0.3f);
}

void Warlord::laser() {
    canGetHit = false;
    setRenderOrder(100);
    damage = 2 * damageBefore;
    if (_animations) _animations->play(_animations->skill2, false);
    if (hero) transform().setPosition({heroX(), posYBefore, 0.0f});
    if (box) box->size = laserBox;
    for (float at : {0.7f, 1.0f, 1.3f, 1.6f})
        playAudio(audioLaser, at);
}

void Warlord::explosivePunch() {
    setRenderOrder(100);
    damage = damageBefore + damageBefore / 2;
    if (_animations) _animations->play(_animations->skill, false);
    if (box) box->size = explosiveBox;
    playAudio(audioExplosive, 0.5f);
}

void Warlord::energyCircle() {
    canGetHit = false;
    setRenderOrder(100);
    damage = damageBefore;
    if (_animations) _animations->play(_animations->skill3, false);
    startRoutine(circleRoutine());
}

Routine Warlord::circleRoutine() {
    co_await WaitForSeconds{0.8f};
    if (isDie) co_return;
    if (boxSkillCircle) boxSkillCircle->setActive(true);
    playAudio(audioCircle);
    co_await WaitForSeconds{0.6f};
    if (boxSkillCircle) boxSkillCircle->setActive(false);
}

void Warlord::hit(int _damage) {
    if (run().endGame() || run().gamePaused() || isDie) return;
    Enemy::hit(_damage);
    if (GameConfig::soundVolume > 0.0f) playAudio(Random::range(0, 2) == 0 ? hit1 : hit2);
}

void Warlord::die() {
    Enemy::die();
    if (boxSkillCircle) boxSkillCircle->setActive(false);
}
