#include "play/hero/Hero.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "model/data/GameConfig.h"
#include "model/holder/DataHolder.h"
#include "model/progression/PlayerData.h"
#include "model/progression/SkillData.h"
#include "model/settings/AudioSettings.h"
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
#include "platform/render/HitFlash.h"
#include "platform/store/PlayerPrefs.h"
#include "play/hero/HeroAnimationsControl.h"
#include "play/run/LevelHost.h"
#include "play/run/LevelRun.h"
#include "play/run/LevelSignals.h"
#include "play/world/CameraFollow.h"
#include "play/world/ScoreEffect.h"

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
    const float g = std::fabs(world ? world->gravity().y : Physics2D::defaultGravity);
    return g > 0.0f ? g : std::fabs(Physics2D::defaultGravity);
}
} // namespace

void Hero::wire(const Parts& parts) {
    parts_ = parts;
}

bool Hero::animationDone() const {
    return action_ != Action::Punching && action_ != Action::UsingSkill && action_ != Action::PoweringUp;
}

void Hero::awake() {
    // Read here, before any start: the level controller's start reads the beam variant and the damages.
    if (!parts_.hitAnimator) parts_.hitAnimator = gameObject().getComponent<Animator>();
    if (!parts_.audio) parts_.audio = gameObject().getComponent<AudioSource>();
    if (!parts_.animations)
        parts_.animations = gameObject().getComponentInChildren<HeroAnimationsControl>(true);
    body_ = gameObject().getComponent<Rigidbody2D>();
    // The body falls as fast as the jump needs: up jumpHeight and down again in jumpTime.
    if (body_) body_->setGravityScale(8.0f * jumpHeight / (jumpTime * jumpTime) / worldGravity());
    airborne_ = false;
    leftGround_ = false;
    HeroAnimationsControl* animations = parts_.animations;
    if (animations) animations->setHero(this);
    if (parts_.hitAnimator) parts_.hitAnimator->setEndCallback("heroHit", [this] { animationHitDone(); });
    // The action and the held buttons start clean with the hero: nothing of the last level's is left.
    readHeroData();
}

void Hero::start() {
    if (wantsRegen_ && !regenStarted_) {
        regenStarted_ = true;
        invokeRepeating([this] { regenTick(); }, regenPeriod, regenPeriod);
    }
}

void Hero::readHeroData() {
    DataHolder* holder = DataHolder::current();
    if (!holder || !holder->playerData() || !holder->skillData()) {
        Log::error("Hero: no player record to read the hero from");
        return;
    }
    PlayerData& player = *holder->playerData();
    SkillData& skills = *holder->skillData();
    const int atk = player.atk();
    auto withAtk = [&](const char* code) { return clampToInt(int64_t{atk} + skills.getDamageAskill(code)); };

    hp_ = player.hp();
    maxHp_ = hp_;
    exp_ = player.exp();
    level_ = player.level();
    numSkillActive_ = 0;

    damage_ = withAtk("NORMAL-ATK");
    run().setDamageAtt(damage_);
    run().setDamageRotation(withAtk("TORNADO"));
    if (skills.isLearedSkill("FAST-PUNCH")) run().setDamageSkill2(withAtk("FAST-PUNCH"));
    if (skills.isLearedSkill("FAST-SHOOT")) {
        run().setDamageSkill3(withAtk("FAST-SHOOT"));
        numSkillActive_ = 1;
    }
    if (skills.isLearedSkill("ENERGY-WAVE")) {
        run().setDamageSkill3(withAtk("ENERGY-WAVE"));
        numSkillActive_ = 2;
    }
    if (skills.isLearedSkill("SPIRIT-ORB")) {
        run().setDamageSkill3(withAtk("SPIRIT-ORB"));
        numSkillActive_ = 3;
    }

    returnDamage_ = skills.isLearedSkill("RETURN-DAMAGE");
    if (returnDamage_)
        percentReturnDamage_ = static_cast<float>(skills.getEffectASkill("RETURN-DAMAGE")) / 100.0f;

    if (skills.isLearedSkill("RESTORE-HP")) {
        numHpRestore_ = skills.getEffectASkill("RESTORE-HP");
        wantsRegen_ = true;
        if (!regenStarted_ && isActiveAndEnabled()) {
            regenStarted_ = true;
            invokeRepeating([this] { regenTick(); }, regenPeriod, regenPeriod);
        }
        showBonusIcons(true, false, false, true);
    }

    defence_ = player.def();
    baseDefence_ = defence_;
    speed_ = 10.0f + static_cast<float>((skills.getEffectASkill("ADD-SPEED") * 10) / 100);

    dameAttackNormal = run().damageAtt();
    dameSkill = run().damageSkill2();
    dameSkillOrb = run().damageSkill3();

    if (DataHolder::watchedVideoAddStat()) {
        hp_ = plusShare(hp_, 0.1);
        maxHp_ = hp_;
        run().setDamageAtt(plusShare(run().damageAtt(), 0.1));
        damage_ = run().damageAtt();
        run().setDamageSkill2(plusShare(run().damageSkill2(), 0.1));
        run().setDamageSkill3(plusShare(run().damageSkill3(), 0.1));
        defence_ = plusShare(defence_, 0.1);
        baseDefence_ = defence_;
    }

    if (tutorialLevel()) {
        hp_ = 999999;
        maxHp_ = 999999;
        defence_ = 99999;
    }

    lowHp_ = static_cast<int32_t>(0.15 * static_cast<double>(hp_));
    LevelSignals::get().heroReady.emit(hp_);
}

void Hero::heroStart() {
    if (HeroAnimationsControl* a = parts_.animations) a->play(a->clips().start, false);
    if (AudioSettings::sound() > 0.0f) playAudio(parts_.audioGame.start());
}

bool Hero::checkAction() const {
    const bool heroCanAttack = canAttack(); // dead is not ready either
    return !run().gamePaused() && heroCanAttack && !dead_;
}

void Hero::update() {
    const float dt = Time::deltaTime();
    const bool isMove = isMove_, canMove = canMove_, animationDone = this->animationDone();
    if (isMove && !run().endGame() && canMove && animationDone) {
        Vec3 p = transform().position();
        p.x += speed_ * static_cast<float>(arrow_) * dt;
        if (CameraFollow* cam = CameraFollow::current()) {
            const float hi = cam->zoneRight() + distanceWithCam;
            const float lo = cam->zoneLeft() - distanceWithCam;
            if (p.x > hi) p.x = hi;
            if (p.x < lo) p.x = lo;
        }
        p.z = 0.0f;
        transform().setPosition(p);
    }
    timeOutAttack_ += dt;
}

void Hero::moveRight() {
    move(1);
}

void Hero::moveLeft() {
    move(-1);
}

void Hero::move(int direction) {
    if (CameraFollow::current()) CameraFollow::current()->setMove(true);
    arrow_ = direction;
    moveHeld_ = true;
    isMove_ = true;
    const Vec3 facing = direction > 0 ? Vec3::zero() : turnRotation_;
    HeroAnimationsControl* animations = parts_.animations;
    if (checkAction()) {
        if (animations) {
            animations->setRotation(facing);
            animations->play(animations->clips().move, true);
        }
        AudioSource* run = parts_.audioGame.run();
        if (AudioSettings::sound() > 0.0f && run) {
            if (run->volume() != AudioSettings::sound()) run->setVolume(AudioSettings::sound());
            run->play();
        }
        return;
    }
    if ((inLongRotation() || jumping() || attackHeld_) && animations) animations->setRotation(facing);
}

void Hero::idle() {
    moveHeld_ = false;
    arrow_ = 0;
    isMove_ = false;
    // Standing still: no footsteps.
    if (AudioSource* run = parts_.audioGame.run()) run->stop();
    HeroAnimationsControl* animations = parts_.animations;
    if (checkAction() && animations) animations->play(animations->clips().idle, true);
}

void Hero::setRotationHero() {
    HeroAnimationsControl* animations = parts_.animations;
    if (!animations) return;
    if (arrow_ == 1)
        animations->setRotation(Vec3::zero());
    else if (arrow_ == -1)
        animations->setRotation(turnRotation_);
}

bool Hero::onGround() const {
    return body_ && body_->isActiveAndEnabled() && body_->simulated() && body_->isGrounded() && !airborne_;
}

void Hero::jump() {
    // From the floor only: no second jump in the air.
    if (!checkAction() || !onGround()) return;
    action_ = Action::Jumping;
    if (HeroAnimationsControl* a = parts_.animations) a->play(a->clips().jump, false);
    playAudio(parts_.audioGame.jump());
    // The take-off speed that rises jumpHeight under the body's own gravity.
    const float g = worldGravity() * body_->gravityScale();
    Vec3 v = body_->velocity();
    v.y = std::sqrt(2.0f * g * jumpHeight);
    body_->setVelocity(v);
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
    if (parts_.animations) parts_.animations->landed();
}

void Hero::attack() {
    HeroAnimationsControl* animations = parts_.animations;
    if (!checkAction()) {
        if (!jumping()) return;
        // Attack in the air: the air spin.
        action_ = Action::AirSpin;
        canMove_ = true;
        if (animations) animations->play(animations->clips().sortRotation, false);
        playAudio(parts_.audioGame.rotationSort());
        setVisible(parts_.auraEffect, false);
        return;
    }

    std::string clip;
    if (timeOutAttack_ >= GameConfig::timeOutAttack() || countCombo_ + 1 > maxCombo) {
        countCombo_ = 0;
    } else {
        ++countCombo_;
    }
    if (animations) {
        const HeroAnimationsControl::Clips& clips = animations->clips();
        switch (countCombo_) {
        case 1:
            clip = clips.punch2;
            break;
        case 2:
            clip = clips.punch1;
            break;
        case 3:
            clip = clips.punch3;
            break;
        case 4:
            clip = clips.punchCombo;
            break;
        default:
            clip = clips.punch1;
            break;
        }
        animations->play(clip, false);
    }
    if (countCombo_ == maxCombo)
        playAudio(parts_.audioGame.combo(), 0.3f);
    else
        playAudio(parts_.audioGame.attack());

    timeOutAttack_ = 0.0f;
    action_ = Action::Punching;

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

void Hero::skillRotation() {
    if (!checkAction()) return;
    if (HeroAnimationsControl* a = parts_.animations) a->play(a->clips().longRotation, true);
    action_ = Action::LongRotation;
    playAudio(parts_.audioGame.rotationLong(), 0.1f, 3.6f);
    setVisible(parts_.auraEffect, false);
}

void Hero::skill2() {
    if (!checkAction()) return;
    if (HeroAnimationsControl* a = parts_.animations) a->play(a->clips().skill1, true);
    setVisible(parts_.fakeMultiAttack, true);
    playAudio(parts_.audioGame.fastAtt(), 0.1f);
    action_ = Action::UsingSkill;
}

void Hero::skill3() {
    // Variant 0 has no beam: nothing would ever end the action.
    if (!checkAction() || numSkillActive_ < 1 || numSkillActive_ > 3) return;
    HeroAnimationsControl* animations = parts_.animations;
    const AudioGame& sounds = parts_.audioGame;
    if (numSkillActive_ == 3) {
        if (animations) animations->play(animations->clips().skill4, true);
        setVisible(parts_.fakeCircle, true);
        playAudio(sounds.spiritOrb());
    } else if (numSkillActive_ == 2) {
        if (animations) animations->play(animations->clips().skill2, true);
        setVisible(parts_.fakeWave, true);
        playAudio(sounds.energyWave());
    } else {
        if (animations) animations->play(animations->clips().skill3, true);
        setVisible(parts_.fakeSkill3, true);
        playAudio(sounds.fastPunch(), 0.2f, 1.3f);
    }
    action_ = Action::UsingSkill;
}

void Hero::powerUp() {
    if (!checkAction()) return;
    if (HeroAnimationsControl* a = parts_.animations) a->play(a->clips().powerUp, false);
    action_ = Action::PoweringUp;

    run().setDamageAtt(plusShare(run().damageAtt(), 0.3));
    run().setDamageSkill2(plusShare(run().damageSkill2(), 0.3));
    run().setDamageSkill3(plusShare(run().damageSkill3(), 0.3));
    defence_ = clampToInt(int64_t{defence_} + defence_ / 2);
    poweredUp_ = true;
    showBonusIcons(false, true, true, true);
    playAudio(parts_.audioGame.powerUp(), 0.1f);
    startRoutine(auraRoutine());
}

Routine Hero::auraRoutine() {
    co_await WaitForSeconds{powerUpAuraDelay};
    setVisible(parts_.auraEffect, true);
    setVisible(parts_.auraEffect2, true);
    co_await WaitForSeconds{powerUpLength};
    setVisible(parts_.auraEffect, false);
    setVisible(parts_.auraEffect2, false);
    run().setDamageAtt(dameAttackNormal);
    run().setDamageSkill2(dameSkill);
    run().setDamageSkill3(dameSkillOrb);
    poweredUp_ = false;
    defence_ = baseDefence_;
    if (!DataHolder::watchedVideoAddStat()) showBonusIcons(false, true, true, false);
}

void Hero::hit(int _damage) {
    if (run().gamePaused() || run().endGame() || dead_) return;
    lastHitRoll_ = Random::range(0, 100);
    const bool heavy = lastHitRoll_ < run().heroGetOneHit();
    damageHit_ = damageAfterDefend(_damage, defence_, heavy);
    if (heavy) {
        if (oneHitEffect_) oneHitEffect_->showEffectOneHit(damageHit_);
    } else if (hitEffect_) {
        hitEffect_->showEffect(damageHit_);
    }
    hp_ = clampToInt(int64_t{hp_} - damageHit_);
    setVisible(parts_.hitFlash, true);
    if (HitFlash* flash = gameObject().getComponent<HitFlash>()) flash->flash();

    if (hp_ > 0) {
        LevelSignals::get().heroHealthChanged.emit(hp_);
        LevelSignals::get().comboBroken.emit();
        if (parts_.hitAnimator) parts_.hitAnimator->play("heroHit");
        AudioSource* hitAudio = parts_.hitAudio;
        if (hitAudio && !hitAudio->isPlaying()) {
            const AudioGame& sounds = parts_.audioGame;
            const int which = Random::range(0, 3);
            playAudio(hitAudio, which == 0 ? sounds.hit1() : which == 1 ? sounds.hit2() : sounds.hit3());
        }
        if (LevelHost* host = run().host(); host && hp_ < lowHp_) host->soundBgHeroDyingOutControl();
        return;
    }
    die();
}

void Hero::die() {
    // The death cuts whatever action was playing: nothing of it may linger after a continue. A body in
    // the air still falls, but lands without a blow.
    action_ = Action::Dead;
    dead_ = true;
    airborne_ = false;
    leftGround_ = false;
    canMove_ = true;
    LevelSignals::get().heroHealthChanged.emit(0);
    setVisible(parts_.dieEffect, true);
    if (HeroAnimationsControl* a = parts_.animations) a->play(a->clips().dead, false);
    if (LevelHost* host = run().host()) host->gameLose();
    playAudio(parts_.hitAudio, parts_.audioGame.die());
    startRoutine(silenceRoutine());
    if (poweredUp_) {
        setVisible(parts_.auraEffect, false);
        setVisible(parts_.auraEffect2, false);
    }
    for (Transform* box : parts_.attackBoxes)
        if (box) box->gameObject().setActive(false);
}

void Hero::revive() {
    action_ = Action::Ready;
    dead_ = false;
    setVisible(parts_.dieEffect, false);
    idle();
}

void Hero::onClipStarted() {
    if (!dead()) action_ = Action::Ready;
    canMove_ = true;
    if (AudioSource* run = parts_.audioGame.run()) run->stop();
}

void Hero::onClipDone() {
    if (!dead()) action_ = Action::Ready;
}

void Hero::onLongRotationEnd() {
    if (action_ == Action::LongRotation) action_ = Action::LongRotationEnding;
}

void Hero::setSkillDamages(int32_t skill2, int32_t skill3) {
    dameSkill = skill2;
    dameSkillOrb = skill3;
}

void Hero::setReturnDamage(float share) {
    returnDamage_ = true;
    percentReturnDamage_ = share;
}

Routine Hero::silenceRoutine() {
    if (parts_.audio) parts_.audio->stop();
    if (parts_.impactAudio) parts_.impactAudio->stop();
    if (AudioSource* run = parts_.audioGame.run()) run->stop();
    co_await WaitForSeconds{3.0f};
    if (parts_.hitAudio) parts_.hitAudio->stop();
}

void Hero::win() {
    if (poweredUp_) setVisible(parts_.auraEffect, false);
}

void Hero::addExp(int value) {
    DataHolder* holder = DataHolder::current();
    if (holder && holder->playerData()) holder->playerData()->addExp(value);
}

void Hero::updateUIHero() {
    LevelSignals::get().heroHealthChanged.emit(hp_);
    LevelSignals::get().experienceChanged.emit();
}

void Hero::setVolumeSound(float volume) {
    if (parts_.audio) parts_.audio->setVolume(volume);
}

void Hero::playAudioImpact() {
    AudioSource* impact = parts_.impactAudio;
    if (!soundOn(impact) || impact->isPlaying()) return;
    impact->play();
}

void Hero::animationHitDone() {
    setVisible(parts_.hitFlash, false);
}

void Hero::regenTick() {
    const int32_t HpBefore = maxHp_; // full health
    if (dead_ || run().gamePaused() || run().endGame() || tutorialLevel() || hp_ >= HpBefore) return;
    hp_ = static_cast<int32_t>(std::min<int64_t>(int64_t{hp_} + numHpRestore_, maxHp_));
    LevelSignals::get().heroHealthChanged.emit(hp_);
}

bool Hero::soundOn(AudioSource* source) const {
    if (!source || AudioSettings::sound() <= 0.0f) return false;
    if (source->volume() != AudioSettings::sound()) source->setVolume(AudioSettings::sound());
    return true;
}

void Hero::playAudio(std::shared_ptr<const AudioClip> clip) {
    playAudio(parts_.audio, std::move(clip));
}

void Hero::playAudio(std::shared_ptr<const AudioClip> clip, float delay) {
    if (AudioSettings::sound() <= 0.0f || !clip) return;
    startRoutine(delayedAudioOn(parts_.audio, std::move(clip), delay));
}

void Hero::playAudio(std::shared_ptr<const AudioClip> clip, float delay, float length) {
    if (AudioSettings::sound() <= 0.0f || !clip) return;
    startRoutine(loopedAudio(std::move(clip), delay, length));
}

void Hero::playAudio(AudioSource* source, std::shared_ptr<const AudioClip> clip) {
    if (!clip || !soundOn(source)) return;
    source->setClip(std::move(clip));
    source->setLoop(false);
    source->play();
}

Routine Hero::delayedAudioOn(AudioSource* source, std::shared_ptr<const AudioClip> clip, float delay) {
    co_await WaitForSeconds{delay};
    playAudio(source, clip);
}

Routine Hero::loopedAudio(std::shared_ptr<const AudioClip> clip, float delay, float length) {
    co_await WaitForSeconds{delay};
    AudioSource* audio = parts_.audio;
    if (!soundOn(audio)) co_return;
    audio->setClip(clip);
    audio->setLoop(true);
    audio->play();
    co_await WaitForSeconds{length};
    // Only end it if nothing else took the source meanwhile.
    if (audio->clip() == clip) {
        audio->setLoop(false);
        audio->stop();
    }
}

void Hero::setVisible(GameObject* obj, bool visible) {
    if (obj) obj->setActive(visible);
}

void Hero::showBonusIcons(bool hp, bool att, bool def, bool visible) {
    LevelSignals::get().heroBonusShown.emit(hp, att, def, visible);
}
