#include "play/enemies/Enemy.h"

#include <cmath>
#include <cstdint>
#include <limits>

#include "model/data/DataHolder.h"
#include "model/data/GameConfig.h"
#include "play/run/LevelRun.h"
#include "model/data/SafeMath.h"
#include "play/enemies/BossInfo.h"
#include "play/enemies/EnemiesAnimation.h"
#include "play/enemies/EnemiesPooling.h"
#include "play/pickups/ListCoins.h"
#include "play/world/ScoreEffect.h"
#include "play/world/WorldSprite.h"
#include "model/events/AchievementData.h"
#include "model/events/MissionData.h"
#include "play/world/CameraFollow.h"
#include "play/run/LevelHost.h"
#include "play/hero/Hero.h"
#include "play/run/LevelSignals.h"
#include "platform/anim/Animator.h"
#include "platform/anim/Tween.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/GameObject.h"
#include "platform/core/Random.h"
#include "platform/physics/Collider2D.h"
#include "platform/store/PrefsTransaction.h"
#include "model/progression/PlayerData.h"

// ---- start and restart

void Enemy::resetObjStart() {
    const LevelHost* host = run().host();
    const bool testGame = host && host->testLevel();
    if (!testGame && hasEnemyDefine) {
        const EnemyDefine& def = _enemyDefine;
        const int difficult = DataHolder::difficult;
        HP = def.atDifficulty(def.hp, level, difficult);
        damage = def.atDifficulty(def.damage, level, difficult);
        defend = def.atDifficulty(def.defense, level, difficult);
        EXP = def.atDifficulty(def.exp, level, difficult);
        speed = def.speed;
    }
    damageBefore = damage;

    if (_animations) _animations->play(_animations->idle, true);
    isDie = false;
    canGetHit = true;
    _animatorHit = gameObject().getComponent<Animator>();

    if (isBoss) {
        if (BossInfo* bar = BossInfo::current()) bar->onSetup(_name, HP, avatar);
        if (LevelHost* host = run().host()) host->bossArrived();
    }

    if (hero && heroX() <= x()) posFllow = doorRightX() - 2.0f;
    else posFllow = doorLeftX() + 2.0f;
    updatePosition();
}

void Enemy::resetObj() {
    canGetHit = true;
    Tween::stopAllTweens();
    cancelMove();
    if (_animations) _animations->play(_animations->idle, true);
    // Without a new decision the revived hero would face enemies that never move again.
    if (!isDie && isActiveAndEnabled()) moveRoutine_ = startRoutine(moveEnd(resumeDelay));
}

// ---- decisions and moves

bool Enemy::beginControl() {
    if (run().gamePaused() || run().endGame() || isDie) return false;
    if (!hero) return false;
    // One decision chain at a time: a decision replaces a move still under way.
    cancelMove();
    faceHero();
    distanceWithHero = std::fabs(heroX() - x());
    return true;
}

bool Enemy::inAttackRange() const {
    return distanceMin < distanceWithHero && distanceWithHero < distanceMax;
}

void Enemy::control() {
    if (!beginControl()) return;
    if (inAttackRange()) {
        attack();
        return;
    }
    standOffMove();
}

float Enemy::standOffPoint() const {
    const float hx = heroX();
    float target;
    if (hx <= x()) {
        target = hx + Random::range(distanceMin, distanceMax);
        if (target > doorRightX() - 2.0f) target = hx - Random::range(distanceMin, distanceMax);
    } else {
        target = hx - Random::range(distanceMin, distanceMax);
        if (target < doorLeftX() + 2.0f) target = hx + Random::range(distanceMin, distanceMax);
    }
    return target;
}

void Enemy::attackSkillOrStandOff(float skillReach, int& rdSkill) {
    const float d = distanceWithHero;
    if (inAttackRange()) {
        rdSkill = Random::range(0, 2);
        if (rdSkill == 1)
            skill();
        else
            attack();
    } else if (distanceMax <= d && d < skillReach) {
        skill();
    } else {
        standOffMove();
    }
}

void Enemy::standOffMove() {
    posFllow = standOffPoint();
    updatePosition();
}

void Enemy::updatePosition() {
    canGetHit = false;
    cancelMove();
    faceX(posFllow);
    timeDistance = std::fabs(posFllow - x());
    const float seconds = timeDistance * speed;
    const Vec3 here = transform().position();
    moveTween_ = Tween::move(gameObject(), {posFllow, here.y, 0.0f}, seconds).setEase(Ease::Linear);
    if (_animations) _animations->play(_animations->move, true);
    moveRoutine_ = startRoutine(moveEnd(seconds));
}

void Enemy::cancelMove() {
    moveTween_.kill();
    if (moveRoutine_) {
        stopRoutine(moveRoutine_);
        moveRoutine_ = {};
    }
}

Routine Enemy::moveEnd(float seconds) {
    co_await WaitForSeconds{seconds};
    moveRoutine_ = {};
    if (isDie) co_return;
    control();
}

void Enemy::attack() {
    canGetHit = false;
    if (_animations) _animations->play(_animations->attack, false);
    playAudio(audioAttack);
    if (attEffect) startRoutine(attackEffect());
}

Routine Enemy::attackEffect() {
    co_await WaitForSeconds{timeDelayEffect};
    if (attEffect) attEffect->setActive(true);
    co_await WaitForSeconds{timeDestroyEffect};
    if (attEffect) attEffect->setActive(false);
}

void Enemy::skill() {
    canGetHit = false;
}

void Enemy::idle() {
    if (isDie) return;
    if (_animations) _animations->play(_animations->idle, true);
    canGetHit = true;
}

void Enemy::configure(EnemyParts&) {}

// ---- facing and helpers

float Enemy::heroX() const {
    return hero ? hero->transform().position().x : 0.0f;
}

float Enemy::x() const {
    return transform().position().x;
}

void Enemy::faceRight(bool on) {
    if (_animations) _animations->setRotation(on ? vectorMoveRotion : Vec3::zero());
}

void Enemy::faceHero() {
    faceRight(x() <= heroX());
}

void Enemy::faceX(float targetX) {
    faceRight(x() <= targetX);
}

bool Enemy::facingLeft() const {
    return !_animations || _animations->rotation().y == 0.0f;
}

void Enemy::setRenderOrder(int order) {
    if (!_animations) return;
    if (WorldSprite* s = _animations->gameObject().getComponent<WorldSprite>()) s->sortingOrder = order;
}

int Enemy::renderOrder() const {
    if (!_animations) return 0;
    const WorldSprite* s = _animations->gameObject().getComponent<WorldSprite>();
    return s ? s->sortingOrder : 0;
}

float Enemy::doorLeftX() const {
    if (const LevelHost* host = run().host(); host && host->leftDoor())
        return host->leftDoor()->transform().position().x;
    return -std::numeric_limits<float>::infinity();
}

float Enemy::doorRightX() const {
    if (const LevelHost* host = run().host(); host && host->rightDoor())
        return host->rightDoor()->transform().position().x;
    return std::numeric_limits<float>::infinity();
}

void Enemy::camAni(float delay, const std::string& state) {
    if (LevelHost* host = run().host()) host->camAni(delay, state);
}

void Enemy::knockBack() {
    const Vec3 p = transform().position();
    const float to = p.x <= heroX() ? p.x - 0.5f : p.x + 0.5f;
    Tween::move(gameObject(), {to, p.y, 0.0f}, 0.2f);
}

// ---- taking damage

void Enemy::onTriggerEnter2D(Collider2D& other) {
    if (isDie) return;
    const GameObject& o = other.gameObject();
    if (o.compareTag("heroAtt")) {
        if (hero && hero->_audioSoundImpact && GameConfig::soundVolume > 0.0f &&
            !hero->_audioSoundImpact->isPlaying()) {
            AudioSource& src = *hero->_audioSoundImpact;
            if (src.volume() != GameConfig::soundVolume) src.setVolume(GameConfig::soundVolume);
            src.play();
        }
        hit(run().damageAtt());
    } else if (o.compareTag("mutilSkill")) {
        hit(run().damageSkill2());
        if (!isDie) knockBack();
    } else if (o.compareTag("circle")) {
        hit(run().damageSkill3());
        if (!isDie) knockBack();
    } else if (o.compareTag("Pet")) {
        hit(run().damagePet());
    } else if (o.compareTag("tornado")) {
        hit(run().damageRotation());
    }
}

void Enemy::hit(int _damage) {
    if (run().endGame() || run().gamePaused() || isDie) return;
    rdOneHit = Random::range(0, 100);
    if (rdOneHit < run().heroOneHit()) {
        damageHit = Person::damageAfterDefend(_damage, defend, true);
        if (oneHitEffect) oneHitEffect->showEffectOneHit(damageHit);
    } else {
        damageHit = Person::damageAfterDefend(_damage, defend, false);
        if (hitEffect) hitEffect->showEffect(damageHit);
    }
    HP = addClamped(HP, -static_cast<int64_t>(damageHit));
    showHitSpark();
    LevelSignals::get().comboHit.emit();
    if (isBoss)
        if (BossInfo* bar = BossInfo::current()) bar->updateUI(HP);
    if (HP < 0) {
        die();
        return;
    }
    if (canGetHit) {
        if (_animations) _animations->play(_animations->hit, false);
        if (_listSkill.avoidSkill) startRoutine(retreat());
        if (_listSkill.hadFightsback) startRoutine(strikeBack());
    }
    if (_animatorHit) _animatorHit->play("enemyHit");
}

void Enemy::showHitSpark() {
    if (!hitEffectParticle || hitEffectParticle->activeSelf()) return;
    hitEffectParticle->setActive(true);
    startRoutine(hideSpark());
}

Routine Enemy::hideSpark() {
    co_await WaitForSeconds{1.0f};
    if (hitEffectParticle) hitEffectParticle->setActive(false);
}

Routine Enemy::retreat() {
    co_await WaitForSeconds{0.4f};
    if (isDie || !hero) co_return;
    const float r = Random::range(3.0f, 5.0f);
    posFllow = x() <= heroX() ? heroX() - r : heroX() + r;
    updatePosition();
}

Routine Enemy::strikeBack() {
    co_await WaitForSeconds{0.3f};
    if (isDie) co_return;
    cancelMove();
    attack();
}

// ---- dealing damage

void Enemy::triggerHero() {
    triggerHero(damage);
}

void Enemy::triggerHero(int _damage) {
    if (!hero) return;
    Hero& h = *hero;
    h.hit(_damage);
    if (h.returnDamage) hit(defend + static_cast<int>(h.percentReturnDamage * static_cast<float>(_damage)));
}

void Enemy::superSkillHero(float posX) {
    if (run().gamePaused() || run().endGame() || !hero) return;
    Hero& h = *hero;
    if (h.isDie || Hero::is_longRotation || Hero::jumping) return;
    CameraFollow* cam = CameraFollow::current();
    if (cam) cam->setMove(false);
    const Vec3 hp = h.transform().position();
    const float camX = cam ? cam->transform().position().x : hp.x;
    if (hp.x <= posX) {
        if (!(camX - hp.x >= 8.0f)) Tween::move(h.gameObject(), {hp.x - 0.5f, hp.y, 0.0f}, 0.2f);
    } else {
        if (!(hp.x - camX >= 8.0f)) Tween::move(h.gameObject(), {hp.x + 0.5f, hp.y, 0.0f}, 0.2f);
    }
}

// ---- death

void Enemy::die() {
    isDie = true;
    cancelMove();
    Tween::stopAll(gameObject());
    if (_animations) {
        _animations->play(_animations->die, false);
        if (_animations->boxFake) _animations->boxFake->setActive(false);
        if (_animations->boxFakeSkill) _animations->boxFakeSkill->setActive(false);
    }
    const Vec3 at = transform().position();
    if (addRigibodyWhenDie) Tween::move(gameObject(), {at.x, -1.0f, 0.0f}, 1.0f);

    LevelHost* host = run().host();
    if (host) host->checkGame(this);
    if (isActiveAndEnabled()) startRoutine(hideLater());

    // A kill is one action: its experience, counters and totals are stored in one commit.
    PrefsTransaction kill;
    if (host && host->tutorialPassed()) {
        if (ListCoins::current()) ListCoins::current()->showCoin(at);
        payDeath();
    }
    playAudio(audioDie);

    if (host) {
        if (hadItem) host->instanceItem(at.x);
        if (materialCodeDrop != 0) host->instanceMaterial(materialCodeDrop, materialNumDrop, at.x);
    }
    EnemiesPooling::ensure().addObj(this);
    countKill();
}

void Enemy::payDeath() {
    const int exp = EnemyDefine::withExpBonus(EXP, GameConfig::addExpDropBase);
    run().addExp(exp);
    if (hero) {
        hero->addExp(exp);
    } else if (DataHolder* holder = DataHolder::current(); holder && holder->playerData) {
        holder->playerData->addExp(exp);
    }
    LevelSignals::get().experienceChanged.emit();
}

void Enemy::countKill() {
    DataHolder* holder = DataHolder::current();
    if (!holder) return;
    if (isBoss) {
        if (holder->missionData) holder->missionData->addDone("KILL-BOSS", 1);
        return;
    }
    if (holder->missionData) holder->missionData->addDone("KILL-MONS", 1);
    if (holder->achievementData) holder->achievementData->addDone("KILL-MONSTER", 1);
    if (holder->playerData) holder->playerData->addTotalKillMons(1);
}

Routine Enemy::hideLater() {
    co_await WaitForSeconds{hideAfterDeath};
    gameObject().setActive(false);
}

// ---- sound

void Enemy::setVolumeSound(float _volume) {
    if (_audio) _audio->setVolume(_volume);
}

void Enemy::stopAudio() {
    if (_audio) _audio->stop();
}

void Enemy::playAudio(const Clip& clip) {
    if (!(GameConfig::soundVolume > 0.0f) || !_audio || !clip) return;
    if (_audio->volume() != GameConfig::soundVolume) _audio->setVolume(GameConfig::soundVolume);
    _audio->clip = clip;
    _audio->play();
}

void Enemy::playAudio(const Clip& clip, float delay) {
    if (!clip || !isActiveAndEnabled()) return;
    startRoutine(delayedAudio(clip, delay));
}

Routine Enemy::delayedAudio(Clip clip, float delay) {
    co_await WaitForSeconds{delay};
    playAudio(clip);
}
