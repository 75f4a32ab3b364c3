/*
 * Runs one enemy from its entry into a level to its death and its place in the pool.
 * resetObjStart() fills the stats and starts a first walk; moveEnd() then calls control(), which
 * attacks or walks again, and clip events in EnemiesAnimation call control() too. Trigger contacts
 * lead to hit(), which lowers hp_ and ends in die(). dead_ blocks decisions and blows, while
 * canGetHit_ says whether a blow may interrupt the current clip. wire() and joinLevel() come
 * before resetObjStart(), which reads the parts, hero and definition they store.
 */
#include "play/enemies/Enemy.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>

#include "model/data/GameConfig.h"
#include "model/data/SafeMath.h"
#include "model/holder/DataHolder.h"
#include "model/progression/AchievementData.h"
#include "model/progression/MissionData.h"
#include "model/progression/PlayerData.h"
#include "model/settings/AudioSettings.h"
#include "platform/anim/Animator.h"
#include "platform/anim/Tween.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/GameObject.h"
#include "platform/core/Random.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/physics/Collider2D.h"
#include "platform/render/FigureRenderer.h"
#include "platform/render/HealthBar.h"
#include "platform/render/HitFlash.h"
#include "platform/render/Sparks.h"
#include "platform/store/PrefsTransaction.h"
#include "play/enemies/BossInfo.h"
#include "play/enemies/EnemiesAnimation.h"
#include "play/enemies/EnemiesPooling.h"
#include "play/hero/Hero.h"
#include "play/pickups/ListCoins.h"
#include "play/run/LevelHost.h"
#include "play/run/LevelRun.h"
#include "play/run/LevelSignals.h"
#include "play/world/CameraFollow.h"
#include "play/world/ScoreEffect.h"

// ---- start and restart

void Enemy::dressFigure(FigureRenderer& figure, const BoxCollider2D& body, bool boss) {
    // The limits apply before the boss factor: a body 0.3 high gives 0.6, and a boss body 10 high
    // gives 8 * 1.15 = 9.2.
    const float height = std::clamp(body.size().y, 0.6f, 8.0f);
    figure.setHeight(boss ? height * 1.15f : height);
}

void Enemy::wire(const Parts& parts) {
    parts_ = parts;
}

void Enemy::joinLevel(Handle<Hero> hero, bool boss, const EnemyDefine* define) {
    hero_ = hero;
    isBoss_ = boss;
    hasEnemyDefine_ = define != nullptr;
    // The definition is copied, so the caller's need not outlive the call. With null the old copy
    // stays, but hasEnemyDefine_ keeps resetObjStart() from reading it.
    if (define) enemyDefine_ = *define;
}

void Enemy::carryMaterial(int code, int count) {
    materialCodeDrop_ = code;
    materialNumDrop_ = count;
}

void Enemy::clearDrops() {
    // The pool calls this through resetItemDrop(), so a reused enemy does not drop what its last
    // life carried.
    hadItem_ = false;
    materialCodeDrop_ = 0;
    materialNumDrop_ = 0;
}

void Enemy::resetObjStart() {
    const LevelHost* host = run().host();
    const bool testGame = host && host->testLevel();
    // In a test level, or without a definition, the stats keep the values they already have.
    if (!testGame && hasEnemyDefine_) {
        const EnemyDefine& def = enemyDefine_;
        const int difficult = DataHolder::difficulty();
        hp_ = def.atDifficulty(def.hp, level_, difficult);
        damage_ = def.atDifficulty(def.damage, level_, difficult);
        defence_ = def.atDifficulty(def.defense, level_, difficult);
        exp_ = def.atDifficulty(def.exp, level_, difficult);
        speed_ = def.speed;
    }
    damageBefore_ = damage_;
    // Comes after the stats are filled, since hp_ is taken as the new bar's starting health.
    if (HealthBar* bar = gameObject().getComponent<HealthBar>()) bar->reset(hp_, isBoss_);
    if (const auto* body = gameObject().getComponent<BoxCollider2D>(); body && parts_.animations)
        if (auto* look = parts_.animations->gameObject().getComponent<FigureRenderer>())
            dressFigure(*look, *body, isBoss_);

    playClip(&EnemiesAnimation::Parts::idle, true);
    // An enemy from the pool still has dead_ set by die(); left so, moveEnd() would stop and no
    // decision would follow.
    dead_ = false;
    canGetHit_ = true;
    animatorHit_ = gameObject().getComponent<Animator>();

    if (isBoss_) {
        if (BossInfo* bar = BossInfo::current()) bar->onSetup(name_, hp_, parts_.avatar);
        if (LevelHost* host = run().host()) host->bossArrived();
    }

    // The first walk ends 2 units inside the door on the enemy's own side of the hero. With the
    // hero at 3, the enemy at 10 and the right door at 20, it goes to 18.
    if (hero_ && heroX() <= x())
        posFollow_ = doorRightX() - 2.0f;
    else
        posFollow_ = doorLeftX() + 2.0f;
    updatePosition();
}

void Enemy::resetObj() {
    canGetHit_ = true;
    Tween::stopAllTweens();
    // Also stops the waiting moveEnd(), so the old walk cannot call control() beside the routine
    // started below.
    cancelMove();
    playClip(&EnemiesAnimation::Parts::idle, true);
    // Without a new decision the revived hero would face enemies that never move again.
    if (!dead_ && isActiveAndEnabled()) moveRoutine_ = startRoutine(moveEnd(resumeDelay));
}

// ---- decisions and moves

bool Enemy::beginControl() {
    // A control() must call this first and stop on false: it ends the old walk, turns the figure
    // and stores the distance that inAttackRange() and attackSkillOrStandOff() read.
    if (run().gamePaused() || run().endGame() || dead_) return false;
    if (!hero_) return false;
    // One decision chain at a time: a decision replaces a move still under way.
    cancelMove();
    faceHero();
    distanceWithHero_ = std::fabs(heroX() - x());
    return true;
}

bool Enemy::inAttackRange() const {
    // Both limits are excluded: with 2 and 5, a distance of 4 is in range, while 2 and 5
    // themselves are not.
    return parts_.distanceMin < distanceWithHero_ && distanceWithHero_ < parts_.distanceMax;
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
        // Picks a point on the enemy's own side of the hero. With the hero at 4, the enemy at 10
        // and a roll of 3, the target is 7. If the right door is at 8, the limit is 6, so a new
        // roll is taken to the hero's left.
        target = hx + Random::range(parts_.distanceMin, parts_.distanceMax);
        if (target > doorRightX() - 2.0f) target = hx - Random::range(parts_.distanceMin, parts_.distanceMax);
    } else {
        target = hx - Random::range(parts_.distanceMin, parts_.distanceMax);
        if (target < doorLeftX() + 2.0f) target = hx + Random::range(parts_.distanceMin, parts_.distanceMax);
    }
    return target;
}

void Enemy::attackSkillOrStandOff(float skillReach, int& rdSkill) {
    const float d = distanceWithHero_;
    // With limits 2 and 5 and a reach of 7, a distance of 4 rolls between attack and skill, 5 or 6
    // leads to the skill, and 2 or less or 7 or more leads to a walk. rdSkill changes only when a
    // roll is made.
    if (inAttackRange()) {
        rdSkill = Random::range(0, 2);
        if (rdSkill == 1)
            skill();
        else
            attack();
    } else if (parts_.distanceMax <= d && d < skillReach) {
        skill();
    } else {
        standOffMove();
    }
}

void Enemy::standOffMove() {
    posFollow_ = standOffPoint();
    updatePosition();
}

void Enemy::updatePosition() {
    // Blows still cost health during a walk, but they do not interrupt it with the hit clip.
    canGetHit_ = false;
    // The old tween must go first, or two tweens would move the same object.
    cancelMove();
    faceX(posFollow_);
    timeDistance_ = std::fabs(posFollow_ - x());
    // speed_ works as seconds per unit: 6 units at 0.5 take 3 seconds, so a larger value walks
    // more slowly.
    const float seconds = timeDistance_ * speed_;
    const Vec3 here = transform().position();
    moveTween_ = Tween::move(gameObject(), {posFollow_, here.y, 0.0f}, seconds).setEase(Ease::Linear);
    playClip(&EnemiesAnimation::Parts::move, true);
    // Waits as long as the tween runs, then makes the next decision; this keeps the enemy acting
    // from walk to walk.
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
    // Cleared before control(), whose cancelMove() would otherwise stop the very routine that is
    // running it.
    moveRoutine_ = {};
    if (dead_) co_return;
    control();
}

void Enemy::attack() {
    canGetHit_ = false;
    // A strike back or a late decision may start while it still faces its last walk.
    faceHero();
    // Not looped: the clip's "control" event leads to the next decision, and its end to idle.
    playClip(&EnemiesAnimation::Parts::attack, false);
    playAudio(parts_.audioAttack);
    if (parts_.attEffect) startRoutine(attackEffect());
}

Routine Enemy::attackEffect() {
    co_await WaitForSeconds{parts_.timeDelayEffect};
    // Tested again after each wait, because wire() may have replaced the parts meanwhile.
    if (parts_.attEffect) parts_.attEffect->setActive(true);
    co_await WaitForSeconds{parts_.timeDestroyEffect};
    if (parts_.attEffect) parts_.attEffect->setActive(false);
}

void Enemy::skill() {
    // Only marks the enemy as busy; a kind's override adds the clip that leads on from here.
    canGetHit_ = false;
}

void Enemy::idle() {
    if (dead_) return;
    playClip(&EnemiesAnimation::Parts::idle, true);
    canGetHit_ = true;
}

// Empty by default; a kind overrides it to pick up its own sounds or components.
void Enemy::configure(EnemyParts&) {
}

// ---- facing and helpers

float Enemy::heroX() const {
    // Without a hero this gives 0, the same as a hero standing at 0, so test hero_ first where
    // that matters.
    return hero_ ? hero_->transform().position().x : 0.0f;
}

float Enemy::x() const {
    return transform().position().x;
}

void Enemy::faceRight(bool on) {
    // Zero rotation faces left, which is how EnemiesAnimation::setRotation() and facingLeft() read
    // it.
    if (parts_.animations) parts_.animations->setRotation(on ? turnRotation_ : Vec3::zero());
}

void Enemy::faceHero() {
    faceRight(x() <= heroX());
}

void Enemy::faceX(float targetX) {
    faceRight(x() <= targetX);
}

bool Enemy::facingLeft() const {
    return !parts_.animations || parts_.animations->rotation().y == 0.0f;
}

void Enemy::setRenderOrder(int order) {
    if (!parts_.animations) return;
    if (SpriteRenderer* s = parts_.animations->gameObject().getComponent<SpriteRenderer>())
        s->setSortingOrder(order);
}

void Enemy::playClip(std::string EnemiesAnimation::Parts::*slot, bool loop) {
    // The slot names a field of the figure's own Parts, so shared code can ask for "the hit clip"
    // while each kind supplies its name. An empty name plays nothing.
    if (parts_.animations) parts_.animations->play(parts_.animations->parts().*slot, loop);
}

int Enemy::renderOrder() const {
    if (!parts_.animations) return 0;
    const SpriteRenderer* s = parts_.animations->gameObject().getComponent<SpriteRenderer>();
    return s ? s->sortingOrder() : 0;
}

float Enemy::doorLeftX() const {
    if (const LevelHost* host = run().host(); host && host->leftDoor())
        return host->leftDoor()->transform().position().x;
    // With no left door the limit is minus infinity, so no target in standOffPoint() counts as
    // past it.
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
    // Moves half a unit away from the hero: an enemy at 5 goes to 4.5 with the hero at 8, and to
    // 5.5 with the hero at 2.
    const float to = p.x <= heroX() ? p.x - 0.5f : p.x + 0.5f;
    Tween::move(gameObject(), {to, p.y, 0.0f}, 0.2f);
}

// ---- taking damage

void Enemy::onTriggerEnter2D(Collider2D& other) {
    if (dead_) return;
    const GameObject& o = other.gameObject();
    if (o.compareTag("heroAtt")) {
        // The sound belongs to the hero and is shared by the enemies he strikes, so it is not
        // restarted while it plays.
        if (hero_ && hero_->parts().impactAudio && AudioSettings::sound() > 0.0f &&
            !hero_->parts().impactAudio->isPlaying()) {
            AudioSource& src = *hero_->parts().impactAudio;
            if (src.volume() != AudioSettings::sound()) src.setVolume(AudioSettings::sound());
            src.play();
        }
        hit(run().damageAtt());
    } else if (o.compareTag("mutilSkill")) {
        hit(run().damageSkill2());
        // hit() may have killed the enemy, and a push would then compete with the fall that die()
        // can start.
        if (!dead_) knockBack();
    } else if (o.compareTag("circle")) {
        hit(run().damageSkill3());
        if (!dead_) knockBack();
    } else if (o.compareTag("Pet")) {
        hit(run().damagePet());
    } else if (o.compareTag("tornado")) {
        hit(run().damageRotation());
    }
}

void Enemy::hit(int _damage) {
    if (run().endGame() || run().gamePaused() || dead_) return;
    lastHitRoll_ = Random::range(0, 100);
    // With heroOneHit() at 15, rolls below 15 take this branch, which passes true to the damage
    // formula and shows the other effect.
    if (lastHitRoll_ < run().heroOneHit()) {
        damageHit_ = Person::damageAfterDefend(_damage, defence_, true);
        if (oneHitEffect_) oneHitEffect_->showEffectOneHit(damageHit_);
    } else {
        damageHit_ = Person::damageAfterDefend(_damage, defence_, false);
        if (hitEffect_) hitEffect_->showEffect(damageHit_);
    }
    // Widened before the sign changes, since negating the lowest int would overflow.
    hp_ = addClamped(hp_, -static_cast<int64_t>(damageHit_));
    showHitSpark();
    showHitFeedback();
    LevelSignals::get().comboHit.emit();
    // The bar is updated before the death test, so the last blow shows on it too.
    if (isBoss_)
        if (BossInfo* bar = BossInfo::current()) bar->updateUI(hp_);
    // Only health below zero kills: 30 less 30 leaves the enemy standing at 0, and 31 ends it.
    if (hp_ < 0) {
        die();
        return;
    }
    // While the enemy walks or strikes, a blow takes health but brings no hit clip, retreat or
    // strike back.
    if (canGetHit_) {
        playClip(&EnemiesAnimation::Parts::hit, false);
        if (parts_.listSkill.avoidSkill) startRoutine(retreat());
        if (parts_.listSkill.hadFightsback) startRoutine(strikeBack());
    }
    if (animatorHit_) animatorHit_->play("enemyHit");
}

void Enemy::showHitFeedback() {
    if (HitFlash* flash = gameObject().getComponent<HitFlash>()) flash->flash();
    if (HealthBar* bar = gameObject().getComponent<HealthBar>()) bar->setHealth(hp_);
    if (Sparks* sparks = Sparks::current()) {
        const Vec3 at = transform().position();
        sparks->burst({at.x, at.y + 1.0f, 0.0f}, {1.0f, 0.85f, 0.4f, 1}, 7, 0.8f);
    }
}

void Enemy::showHitSpark() {
    // A blow while the spark is showing starts no second timer, so it goes out one second after
    // the blow that lit it.
    if (!parts_.hitEffectParticle || parts_.hitEffectParticle->activeSelf()) return;
    parts_.hitEffectParticle->setActive(true);
    startRoutine(hideSpark());
}

Routine Enemy::hideSpark() {
    co_await WaitForSeconds{1.0f};
    if (parts_.hitEffectParticle) parts_.hitEffectParticle->setActive(false);
}

Routine Enemy::retreat() {
    co_await WaitForSeconds{0.4f};
    // The enemy may have died during the wait, so this is tested here and not only in hit().
    if (dead_ || !hero_) co_return;
    const float r = Random::range(3.0f, 5.0f);
    // Keeps to its own side of the hero: hero at 6, enemy at 4 and a roll of 4 give 2.
    posFollow_ = x() <= heroX() ? heroX() - r : heroX() + r;
    updatePosition();
}

Routine Enemy::strikeBack() {
    co_await WaitForSeconds{0.3f};
    if (dead_) co_return;
    // Otherwise the end of the old walk would call control() in the middle of the strike.
    cancelMove();
    attack();
}

// ---- dealing damage

void Enemy::triggerHero() {
    triggerHero(damage_);
}

void Enemy::triggerHero(int _damage) {
    if (!hero_) return;
    Hero& h = *hero_;
    h.hit(_damage);
    // The enemy's defence is added because hit() applies it again. With a defence of 10, a blow of
    // 40 and a share of 0.25, hit() gets 10 + 10 = 20. The share is cut to a whole number.
    if (h.returnDamage())
        hit(defence_ + static_cast<int>(h.percentReturnDamage() * static_cast<float>(_damage)));
}

void Enemy::superSkillHero(float posX) {
    const Handle<Hero>& hero = hero_;
    if (run().gamePaused() || run().endGame() || !hero) return;
    Hero& h = *hero;
    if (h.dead() || h.inLongRotation() || h.jumping()) return;
    CameraFollow* cam = CameraFollow::current();
    if (cam) cam->setMove(false);
    const Vec3 hp = h.transform().position();
    // Without a camera the distance below is 0, so the push goes ahead.
    const float camX = cam ? cam->transform().position().x : hp.x;
    if (hp.x <= posX) {
        // No push once the hero is 8 or more units from the camera on that side: with the camera
        // at 10, a hero at 3 goes to 2.5, but one at 2 stays.
        if (!(camX - hp.x >= 8.0f)) Tween::move(h.gameObject(), {hp.x - 0.5f, hp.y, 0.0f}, 0.2f);
    } else {
        if (!(hp.x - camX >= 8.0f)) Tween::move(h.gameObject(), {hp.x + 0.5f, hp.y, 0.0f}, 0.2f);
    }
}

// ---- death

void Enemy::die() {
    // Set first, so that a blow, decision or idle call reached from the steps below returns at
    // once.
    dead_ = true;
    if (HealthBar* bar = gameObject().getComponent<HealthBar>()) bar->hide();
    cancelMove();
    // Also ends tweens that moveTween_ does not hold, such as a knock-back. The fall below must
    // start after this, or it would be stopped as well.
    Tween::stopAll(gameObject());
    if (parts_.animations) {
        playClip(&EnemiesAnimation::Parts::die, false);
        if (parts_.animations->boxFake()) parts_.animations->boxFake()->setActive(false);
        if (parts_.animations->boxFakeSkill()) parts_.animations->boxFakeSkill()->setActive(false);
    }
    const Vec3 at = transform().position();
    if (parts_.fallWhenDie) Tween::move(gameObject(), {at.x, -1.0f, 0.0f}, 1.0f);

    LevelHost* host = run().host();
    if (host) host->checkGame(this);
    if (isActiveAndEnabled()) startRoutine(hideLater());

    // A kill is one action: its experience, counters and totals are stored in one commit.
    PrefsTransaction kill;
    // Coins and experience are paid only once the tutorial is passed; drops and kill counts do not
    // depend on it.
    if (host && host->tutorialPassed()) {
        if (ListCoins::current()) ListCoins::current()->showCoin(at);
        payDeath();
    }
    playAudio(parts_.audioDie);

    if (host) {
        if (hadItem_) host->instanceItem(at.x);
        if (materialCodeDrop_ != 0) host->instanceMaterial(materialCodeDrop_, materialNumDrop_, at.x);
    }
    // The enemy is pooled at once, while its object stays visible until hideLater() turns it off.
    EnemiesPooling::ensure().addObj(this);
    // Runs while the transaction above is still in scope, so these counters join the same commit.
    countKill();
}

void Enemy::payDeath() {
    const int exp = EnemyDefine::withExpBonus(exp_, GameConfig::addExpDropBase());
    run().addExp(exp);
    // Without a hero, the experience goes straight to the player record so that it is not lost.
    if (hero_) {
        hero_->addExp(exp);
    } else if (DataHolder* holder = DataHolder::current(); holder && holder->playerData()) {
        holder->playerData()->addExp(exp);
    }
    LevelSignals::get().experienceChanged.emit();
}

void Enemy::countKill() {
    DataHolder* holder = DataHolder::current();
    if (!holder) return;
    // A boss counts for its own mission only, not for the monster mission, the achievement or the
    // total.
    if (isBoss_) {
        if (holder->missionData()) holder->missionData()->addDone("KILL-BOSS", 1);
        return;
    }
    if (holder->missionData()) holder->missionData()->addDone("KILL-MONS", 1);
    if (holder->achievementData()) holder->achievementData()->addDone("KILL-MONSTER", 1);
    if (holder->playerData()) holder->playerData()->addTotalKillMons(1);
}

Routine Enemy::hideLater() {
    co_await WaitForSeconds{hideAfterDeath};
    gameObject().setActive(false);
}

// ---- sound

void Enemy::setVolumeSound(float _volume) {
    if (parts_.audio) parts_.audio->setVolume(_volume);
}

void Enemy::stopAudio() {
    if (parts_.audio) parts_.audio->stop();
}

void Enemy::playAudio(const Clip& clip) {
    if (!(AudioSettings::sound() > 0.0f) || !parts_.audio || !clip) return;
    if (parts_.audio->volume() != AudioSettings::sound()) parts_.audio->setVolume(AudioSettings::sound());
    // The enemy's own clips share this one source, so setting a clip replaces the last one.
    parts_.audio->setClip(clip);
    parts_.audio->play();
}

void Enemy::playAudio(const Clip& clip, float delay) {
    // An inactive enemy drops the sound instead of starting a routine for it.
    if (!clip || !isActiveAndEnabled()) return;
    startRoutine(delayedAudio(clip, delay));
}

// The clip is taken by value, since a reference could outlive the caller's object during the wait.
// The sound setting is read after the delay.
Routine Enemy::delayedAudio(Clip clip, float delay) {
    co_await WaitForSeconds{delay};
    playAudio(clip);
}
