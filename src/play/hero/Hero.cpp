#include "play/hero/Hero.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "model/data/DataHolder.h"
#include "model/data/GameConfig.h"
#include "play/run/LevelRun.h"
#include "play/world/ScoreEffect.h"
#include "play/world/CameraFollow.h"
#include "play/run/LevelHost.h"
#include "play/hero/HeroAnimationsControl.h"
#include "play/run/LevelSignals.h"
#include "platform/anim/Animator.h"
#include "platform/anim/Tween.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/core/SceneManager.h"
#include "platform/core/Time.h"
#include "platform/physics/Physics2D.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/store/PlayerPrefs.h"
#include "model/progression/PlayerData.h"
#include "model/progression/SkillData.h"

bool Hero::heroCanAttack = false;
bool Hero::animationDone = true;
bool Hero::btnMoveClick = false;
bool Hero::is_loopCombo = false;
bool Hero::jumping = false;
bool Hero::is_longRotation = false;
bool Hero::jumpLoop = false;

namespace {
constexpr float lungeDistance = 0.3f;
constexpr float lungeTime = 0.2f;
constexpr float lungeDelay = 0.3f;
constexpr float lungeCameraLimit = 8.0f; // no lunge once this far ahead of the camera
constexpr int maxCombo = 4;

int32_t clampToInt(int64_t v) {
    return static_cast<int32_t>(std::clamp<int64_t>(v, INT32_MIN, INT32_MAX));
}
// The integer part of a share of a value, kept in range.
int32_t plusShare(int32_t value, double share) {
    return clampToInt(int64_t{value} + static_cast<int64_t>(share * static_cast<double>(value)));
}
bool tutorialLevel() {
    return PlayerPrefs::getInt("theFirstGamePlay") == 0;
}
float worldGravity() {
    const Physics2D* world = Physics2D::find();
    const float g = std::fabs(world ? world->gravity.y : Physics2D::defaultGravity);
    return g > 0.0f ? g : std::fabs(Physics2D::defaultGravity);
}
} // namespace

void Hero::resetStatics() {
    heroCanAttack = false;
    animationDone = true;
    btnMoveClick = false;
    is_loopCombo = false;
    jumping = false;
    is_longRotation = false;
    jumpLoop = false;
}

void Hero::awake() {
    // Read here, before any start: the level controller's start reads the beam variant and the damages.
    if (!hitAnimator) hitAnimator = gameObject().getComponent<Animator>();
    if (!_audio) _audio = gameObject().getComponent<AudioSource>();
    if (!animations) animations = gameObject().getComponentInChildren<HeroAnimationsControl>(true);
    body_ = gameObject().getComponent<Rigidbody2D>();
    // The body falls as fast as the jump needs: up jumpHeight and down again in jumpTime.
    if (body_) body_->gravityScale = 8.0f * jumpHeight / (jumpTime * jumpTime) / worldGravity();
    airborne_ = false;
    leftGround_ = false;
    if (animations) animations->hero = this;
    if (hitAnimator) hitAnimator->setEndCallback("heroHit", [this] { animationHitDone(); });

    // Whatever the last level left half done is over.
    animationDone = true;
    jumping = false;
    is_longRotation = false;
    is_loopCombo = false;
    jumpLoop = false;

    readHeroData();
    heroCanAttack = true;
    arrow = 0;
    btnMoveClick = false;
    canMove = true;
}

void Hero::start() {
    if (wantsRegen_ && !regenStarted_) {
        regenStarted_ = true;
        invokeRepeating([this] { regenTick(); }, regenPeriod, regenPeriod);
    }
}

void Hero::readHeroData() {
    DataHolder* holder = DataHolder::current();
    if (!holder || !holder->playerData || !holder->skillData) {
        Log::error("Hero: no player record to read the hero from");
        return;
    }
    PlayerData& player = *holder->playerData;
    SkillData& skills = *holder->skillData;
    const int atk = player.atk;
    auto withAtk = [&](const char* code) { return clampToInt(int64_t{atk} + skills.getDamageAskill(code)); };

    HP = player.hp;
    HpBefore = HP;
    EXP = player.exp;
    level = player.level;
    numSKillActive = 0;

    damage = withAtk("NORMAL-ATK");
    run().setDamageAtt(damage);
    run().setDamageRotation(withAtk("TORNADO"));
    if (skills.isLearedSkill("FAST-PUNCH")) run().setDamageSkill2(withAtk("FAST-PUNCH"));
    if (skills.isLearedSkill("FAST-SHOOT")) {
        run().setDamageSkill3(withAtk("FAST-SHOOT"));
        numSKillActive = 1;
    }
    if (skills.isLearedSkill("ENERGY-WAVE")) {
        run().setDamageSkill3(withAtk("ENERGY-WAVE"));
        numSKillActive = 2;
    }
    if (skills.isLearedSkill("SPIRIT-ORB")) {
        run().setDamageSkill3(withAtk("SPIRIT-ORB"));
        numSKillActive = 3;
    }

    returnDamage = skills.isLearedSkill("RETURN-DAMAGE");
    if (returnDamage) percentReturnDamage = static_cast<float>(skills.getEffectASkill("RETURN-DAMAGE")) / 100.0f;

    if (skills.isLearedSkill("RESTORE-HP")) {
        numHpRestore = skills.getEffectASkill("RESTORE-HP");
        wantsRegen_ = true;
        if (!regenStarted_ && isActiveAndEnabled()) {
            regenStarted_ = true;
            invokeRepeating([this] { regenTick(); }, regenPeriod, regenPeriod);
        }
        showBonusIcons(true, false, false, true);
    }

    defend = player.def;
    defenseBefore = defend;
    speed = 10.0f + static_cast<float>((skills.getEffectASkill("ADD-SPEED") * 10) / 100);

    dameAttackNormal = run().damageAtt();
    dameSkill = run().damageSkill2();
    dameSkillOrb = run().damageSkill3();

    if (DataHolder::watchedVideoAddStat) {
        HP = plusShare(HP, 0.1);
        HpBefore = HP;
        run().setDamageAtt(plusShare(run().damageAtt(), 0.1));
        damage = run().damageAtt();
        run().setDamageSkill2(plusShare(run().damageSkill2(), 0.1));
        run().setDamageSkill3(plusShare(run().damageSkill3(), 0.1));
        defend = plusShare(defend, 0.1);
        defenseBefore = defend;
    }

    if (tutorialLevel()) {
        HP = 999999;
        HpBefore = 999999;
        defend = 99999;
    }

    HpDyingOut = static_cast<int32_t>(0.15 * static_cast<double>(HP));
    LevelSignals::get().heroReady.emit(HP);
}

void Hero::heroStart() {
    if (animations) animations->play(animations->start, false);
    if (GameConfig::soundVolume > 0.0f) playAudio(_audioGame.start);
}

bool Hero::checkAction() const {
    return !run().gamePaused() && heroCanAttack && !isDie;
}

void Hero::update() {
    const float dt = Time::deltaTime();
    if (isMove && !run().endGame() && canMove && animationDone) {
        Vec3 p = transform().position();
        p.x += speed * static_cast<float>(arrow) * dt;
        if (CameraFollow* cam = CameraFollow::current()) {
            const float hi = cam->zoneRight() + distanceWithCam;
            const float lo = cam->zoneLeft() - distanceWithCam;
            if (p.x > hi) p.x = hi;
            if (p.x < lo) p.x = lo;
        }
        p.z = 0.0f;
        transform().setPosition(p);
    }
    timeOutAttack += dt;
}

void Hero::moveRight() {
    move(1);
}

void Hero::moveLeft() {
    move(-1);
}

void Hero::move(int direction) {
    if (CameraFollow::current()) CameraFollow::current()->setMove(true);
    arrow = direction;
    btnMoveClick = true;
    isMove = true;
    const Vec3 facing = direction > 0 ? Vec3::zero() : vectorMoveRotion;
    if (checkAction()) {
        if (animations) {
            animations->setRotation(facing);
            animations->play(animations->move, true);
        }
        AudioSource* run = _audioGame.run;
        if (GameConfig::soundVolume > 0.0f && run) {
            if (run->volume() != GameConfig::soundVolume) run->setVolume(GameConfig::soundVolume);
            run->play();
        }
        return;
    }
    if ((is_longRotation || jumping || is_loopCombo) && animations) animations->setRotation(facing);
}

void Hero::idle() {
    btnMoveClick = false;
    arrow = 0;
    isMove = false;
    // Standing still: no footsteps.
    if (_audioGame.run) _audioGame.run->stop();
    if (checkAction() && animations) animations->play(animations->idle, true);
}

void Hero::setRotationHero() {
    if (!animations) return;
    if (arrow == 1) animations->setRotation(Vec3::zero());
    else if (arrow == -1) animations->setRotation(vectorMoveRotion);
}

bool Hero::onGround() const {
    return body_ && body_->isActiveAndEnabled() && body_->simulated && body_->isGrounded() && !airborne_;
}

void Hero::jump() {
    // From the floor only: no second jump in the air.
    if (!checkAction() || !onGround()) return;
    heroCanAttack = false;
    if (animations) animations->play(animations->jump, false);
    jumping = true;
    playAudio(_audioGame.jump);
    // The take-off speed that rises jumpHeight under the body's own gravity.
    const float g = worldGravity() * body_->gravityScale;
    body_->velocity.y = std::sqrt(2.0f * g * jumpHeight);
    airborne_ = true;
    leftGround_ = false;
}

void Hero::lateUpdate() {
    // Touchdown is the physics' word, not the clip's: the landing blow and the next action come when the
    // feet are down, at any time scale and whatever the air spin was doing.
    if (!airborne_) return;
    if (!body_ || !body_->isGrounded()) {
        leftGround_ = true;
        return;
    }
    // Launched after this frame's step: still standing where it took off.
    if (!leftGround_) return;
    airborne_ = false;
    leftGround_ = false;
    if (animations) animations->landed();
}

void Hero::attack() {
    if (!checkAction()) {
        if (!jumping) return;
        // Attack in the air: the air spin.
        heroCanAttack = false;
        jumping = false;
        canMove = true;
        if (animations) animations->play(animations->sortRotation, false);
        playAudio(_audioGame.rotationSort);
        setVisible(auraEffect, false);
        return;
    }

    heroCanAttack = false;
    std::string clip;
    if (timeOutAttack >= GameConfig::timeOutAttack || countCombo + 1 > maxCombo) {
        countCombo = 0;
    } else {
        ++countCombo;
    }
    if (animations) {
        switch (countCombo) {
        case 1: clip = animations->punch2; break;
        case 2: clip = animations->punch1; break;
        case 3: clip = animations->punch3; break;
        case 4: clip = animations->punchCombo; break;
        default: clip = animations->punch1; break;
        }
        animations->play(clip, false);
    }
    if (countCombo == maxCombo) playAudio(_audioGame.combo, 0.3f);
    else playAudio(_audioGame.attack);

    timeOutAttack = 0.0f;
    animationDone = false;

    // A small step forward with the punch, unless the hero is already far ahead of the camera.
    const Vec3 p = transform().position();
    const bool hasCam = CameraFollow::current() != nullptr;
    const float camX = hasCam ? CameraFollow::current()->transform().position().x : p.x;
    const bool right = !animations || animations->facingRight();
    if (right) {
        if (!(hasCam && p.x - camX >= lungeCameraLimit))
            Tween::move(gameObject(), {p.x + lungeDistance, p.y, 0.0f}, lungeTime).setDelay(lungeDelay);
    } else {
        if (!(hasCam && camX - p.x >= lungeCameraLimit))
            Tween::move(gameObject(), {p.x - lungeDistance, p.y, 0.0f}, lungeTime).setDelay(lungeDelay);
    }
}

void Hero::skill_rotation() {
    if (!checkAction()) return;
    if (animations) animations->play(animations->longRotation, true);
    heroCanAttack = false;
    is_longRotation = true;
    playAudio(_audioGame.rotationLong, 0.1f, 3.6f);
    setVisible(auraEffect, false);
}

void Hero::skill_2() {
    if (!checkAction()) return;
    if (animations) animations->play(animations->skill1, true);
    setVisible(fakeMutilAtt, true);
    playAudio(_audioGame.fastAtt, 0.1f);
    animationDone = false;
    heroCanAttack = false;
    skill_playing = true;
}

void Hero::skill_3() {
    // Variant 0 has no beam: nothing would ever end the action.
    if (!checkAction() || numSKillActive < 1 || numSKillActive > 3) return;
    if (numSKillActive == 3) {
        if (animations) animations->play(animations->skill4, true);
        setVisible(fakeCircle, true);
        playAudio(_audioGame.spiritOrb);
    } else if (numSKillActive == 2) {
        if (animations) animations->play(animations->skill2, true);
        setVisible(fakeWave, true);
        playAudio(_audioGame.energyWave);
    } else {
        if (animations) animations->play(animations->skill3, true);
        setVisible(fakeSkill3, true);
        playAudio(_audioGame.fastPunch, 0.2f, 1.3f);
    }
    animationDone = false;
    heroCanAttack = false;
    skill_playing = true;
}

void Hero::PowerUp() {
    if (!checkAction()) return;
    if (animations) animations->play(animations->powerUp, false);
    animationDone = false;
    heroCanAttack = false;

    run().setDamageAtt(plusShare(run().damageAtt(), 0.3));
    run().setDamageSkill2(plusShare(run().damageSkill2(), 0.3));
    run().setDamageSkill3(plusShare(run().damageSkill3(), 0.3));
    defend = clampToInt(int64_t{defend} + defend / 2);
    is_powerUp = true;
    skill_playing = true;
    showBonusIcons(false, true, true, true);
    playAudio(_audioGame.powerUp, 0.1f);
    startRoutine(auraRoutine());
}

Routine Hero::auraRoutine() {
    co_await WaitForSeconds{powerUpAuraDelay};
    setVisible(auraEffect, true);
    setVisible(auraEffect2, true);
    co_await WaitForSeconds{powerUpLength};
    setVisible(auraEffect, false);
    setVisible(auraEffect2, false);
    run().setDamageAtt(dameAttackNormal);
    run().setDamageSkill2(dameSkill);
    run().setDamageSkill3(dameSkillOrb);
    is_powerUp = false;
    defend = defenseBefore;
    if (!DataHolder::watchedVideoAddStat) showBonusIcons(false, true, true, false);
}

void Hero::hit(int _damage) {
    if (run().gamePaused() || run().endGame() || isDie) return;
    rdOneHit = Random::range(0, 100);
    const bool heavy = rdOneHit < run().heroGetOneHit();
    damageHit = damageAfterDefend(_damage, defend, heavy);
    if (heavy) {
        if (oneHitEffect) oneHitEffect->showEffectOneHit(damageHit);
    } else if (hitEffect) {
        hitEffect->showEffect(damageHit);
    }
    HP = clampToInt(int64_t{HP} - damageHit);
    setVisible(bgHitEffect, true);

    if (HP > 0) {
        LevelSignals::get().heroHealthChanged.emit(HP);
        LevelSignals::get().comboBroken.emit();
        if (hitAnimator) hitAnimator->play("heroHit");
        if (_audioSourceHitObj && !_audioSourceHitObj->isPlaying()) {
            const int which = Random::range(0, 3);
            playAudio(_audioSourceHitObj, which == 0 ? _audioGame.hit1 : which == 1 ? _audioGame.hit2 : _audioGame.hit3);
        }
        if (LevelHost* host = run().host(); host && HP < HpDyingOut) host->soundBgHeroDyingOutControl();
        return;
    }
    die();
}

void Hero::die() {
    isDie = true;
    // The death cuts whatever action was playing: nothing of it may linger after a continue. A body in
    // the air still falls, but lands without a blow.
    animationDone = true;
    jumping = false;
    airborne_ = false;
    leftGround_ = false;
    is_longRotation = false;
    skill_playing = false;
    canMove = true;
    LevelSignals::get().heroHealthChanged.emit(0);
    setVisible(dieEffectPar, true);
    if (animations) animations->play(animations->dead, false);
    if (LevelHost* host = run().host()) host->gameLose();
    playAudio(_audioSourceHitObj, _audioGame.die);
    startRoutine(silenceRoutine());
    if (is_powerUp) {
        setVisible(auraEffect, false);
        setVisible(auraEffect2, false);
    }
    for (Transform* box : allBoxAttack)
        if (box) box->gameObject().setActive(false);
}

Routine Hero::silenceRoutine() {
    if (_audio) _audio->stop();
    if (_audioSoundImpact) _audioSoundImpact->stop();
    if (_audioGame.run) _audioGame.run->stop();
    co_await WaitForSeconds{3.0f};
    if (_audioSourceHitObj) _audioSourceHitObj->stop();
}

void Hero::win() {
    if (is_powerUp) setVisible(auraEffect, false);
}

void Hero::addExp(int value) {
    DataHolder* holder = DataHolder::current();
    if (holder && holder->playerData) holder->playerData->addExp(value);
}

void Hero::updateUIHero() {
    LevelSignals::get().heroHealthChanged.emit(HP);
    LevelSignals::get().experienceChanged.emit();
}

void Hero::setVolumeSound(float volume) {
    if (_audio) _audio->setVolume(volume);
}

void Hero::playAudioImpact() {
    if (!soundOn(_audioSoundImpact) || _audioSoundImpact->isPlaying()) return;
    _audioSoundImpact->play();
}

void Hero::animationHitDone() {
    setVisible(bgHitEffect, false);
}

void Hero::regenTick() {
    if (isDie || run().gamePaused() || run().endGame() || tutorialLevel() || HP >= HpBefore) return;
    HP = static_cast<int32_t>(std::min<int64_t>(int64_t{HP} + numHpRestore, HpBefore));
    LevelSignals::get().heroHealthChanged.emit(HP);
}

bool Hero::soundOn(AudioSource* source) const {
    if (!source || GameConfig::soundVolume <= 0.0f) return false;
    if (source->volume() != GameConfig::soundVolume) source->setVolume(GameConfig::soundVolume);
    return true;
}

void Hero::playAudio(std::shared_ptr<const AudioClip> clip) {
    playAudio(_audio, std::move(clip));
}

void Hero::playAudio(std::shared_ptr<const AudioClip> clip, float delay) {
    if (GameConfig::soundVolume <= 0.0f || !clip) return;
    startRoutine(delayedAudioOn(_audio, std::move(clip), delay));
}

void Hero::playAudio(std::shared_ptr<const AudioClip> clip, float delay, float length) {
    if (GameConfig::soundVolume <= 0.0f || !clip) return;
    startRoutine(loopedAudio(std::move(clip), delay, length));
}

void Hero::playAudio(AudioSource* source, std::shared_ptr<const AudioClip> clip) {
    if (!clip || !soundOn(source)) return;
    source->clip = std::move(clip);
    source->loop = false;
    source->play();
}

Routine Hero::delayedAudioOn(AudioSource* source, std::shared_ptr<const AudioClip> clip, float delay) {
    co_await WaitForSeconds{delay};
    playAudio(source, clip);
}

Routine Hero::loopedAudio(std::shared_ptr<const AudioClip> clip, float delay, float length) {
    co_await WaitForSeconds{delay};
    if (!soundOn(_audio)) co_return;
    _audio->clip = clip;
    _audio->loop = true;
    _audio->play();
    co_await WaitForSeconds{length};
    // Only end it if nothing else took the source meanwhile.
    if (_audio->clip == clip) {
        _audio->loop = false;
        _audio->stop();
    }
}

void Hero::setVisible(GameObject* obj, bool visible) {
    if (obj) obj->setActive(visible);
}

void Hero::showBonusIcons(bool hp, bool att, bool def, bool visible) {
    LevelSignals::get().heroBonusShown.emit(hp, att, def, visible);
}
