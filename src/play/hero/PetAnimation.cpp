#include "play/hero/PetAnimation.h"

#include <cmath>

#include "model/data/DataHolder.h"
#include "model/data/GameConfig.h"
#include "play/run/LevelRun.h"
#include "play/run/LevelHost.h"
#include "play/hero/Hero.h"
#include "platform/anim/SkeletonAnimation.h"
#include "platform/anim/Tween.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/GameObject.h"
#include "platform/core/SceneManager.h"
#include "model/progression/SkillData.h"

namespace {
constexpr float sweepHeight = 1.08f;
constexpr float doorMargin = 5.0f;
constexpr float callOffset = 10.0f;

void show(GameObject* obj, bool visible) {
    if (obj) obj->setActive(visible);
}

// Rotation is only stored; the mirrored x scale turns the beam and hit box with the figure.
void face(Transform& t, const Vec3& euler) {
    t.localEulerAngles = euler;
    const float sx = std::fabs(t.localScale.x);
    t.localScale.x = std::fabs(euler.y - 180.0f) < 1.0f ? -sx : sx;
}
} // namespace

void PetAnimation::awake() {
    if (!skeletonAnimation) skeletonAnimation = gameObject().getComponent<SkeletonAnimation>();
    if (skeletonAnimation) skeletonAnimation->onEvent = [this](const std::string& e) { onAnimationEvent(e); };
    // The pet's damage is the skill's own; the player's attack is not added.
    DataHolder* holder = DataHolder::current();
    if (holder && holder->skillData) run().setDamagePet(holder->skillData->getDamageAskill("SUMMON"));
}

void PetAnimation::onEnable() {
    playSound(_audioPet);
}

GameObject& PetAnimation::holder() const {
    Transform* parent = transform().parent();
    return parent ? parent->gameObject() : gameObject();
}

bool PetAnimation::busy() const {
    return holder().activeInHierarchy();
}

void PetAnimation::playAnimationAttack() {
    const LevelHost* host = run().host();
    Hero* hero = host && host->levelHero() ? host->levelHero() : SceneManager::findObjectOfType<Hero>();
    GameObject& h = holder();
    // A call during a sweep starts it over rather than running two at once.
    if (h.activeInHierarchy()) {
        stopAllRoutines();
        Tween::stopAll(h);
        show(effect, false);
        show(boxFake, false);
    }
    const float heroX = hero ? hero->transform().position().x : h.transform().position().x + callOffset;
    h.transform().localPosition = {heroX - callOffset, -1.0f, 0.0f};
    face(transform(), Vec3::zero());
    h.setActive(true);
    if (!gameObject().activeInHierarchy()) gameObject().setActive(true);
    if (skeletonAnimation) skeletonAnimation->play(fly, false);
}

void PetAnimation::onAnimationEvent(const std::string& event) {
    if (event != animationDone || !skeletonAnimation || skeletonAnimation->currentClip() != fly) return;
    show(effect, true);
    show(boxFake, true);
    skeletonAnimation->play(attack, true);
    const LevelHost* host = run().host();
    const float leftDoor = host && host->leftDoor() ? host->leftDoor()->transform().position().x : left.x + doorMargin;
    const float rightDoor =
        host && host->rightDoor() ? host->rightDoor()->transform().position().x : right.x - doorMargin;
    left = {leftDoor - doorMargin, sweepHeight, 0.0f};
    right = {rightDoor + doorMargin, sweepHeight, 0.0f};
    startRoutine(sweep());
}

Routine PetAnimation::sweep() {
    GameObject& h = holder();
    startRoutine(delayedLaser(0.3f));
    h.transform().setPosition(right);
    face(transform(), {0.0f, 180.0f, 0.0f});
    Tween::move(h, left, sweepTime).setEase(Ease::Linear);
    show(bem1, true);
    show(bem, false);
    co_await WaitForSeconds{sweepWait};

    face(transform(), Vec3::zero());
    show(bem1, false);
    show(bem, true);
    Tween::move(h, right, sweepTime).setEase(Ease::Linear);
    co_await WaitForSeconds{sweepWait};

    show(effect, false);
    show(boxFake, false);
    Tween::stopAllTweens();
    show(bem1, false);
    show(bem, false);
    if (_audioPet) _audioPet->stop();
    if (_audioLaser) _audioLaser->stop();
    h.setActive(false);
}

Routine PetAnimation::delayedLaser(float delay) {
    co_await WaitForSeconds{delay};
    playSound(_audioLaser);
}

void PetAnimation::playSound(AudioSource* source) {
    if (!source || GameConfig::soundVolume <= 0.0f) return;
    if (source->volume() != GameConfig::soundVolume) source->setVolume(GameConfig::soundVolume);
    source->play();
}
