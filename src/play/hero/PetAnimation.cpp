/*
 * Flies the pet in, sweeps it across the arena in both directions and puts it away again.
 * playAnimationAttack places and shows the holder and plays the fly clip; the clip's "done" event
 * then starts the sweep routine, which moves the holder with tweens and finally hides it. Position
 * and visibility belong to the holder, while facing is set on the figure itself. The holder's
 * active state is also what busy reports.
 */
#include "play/hero/PetAnimation.h"

#include <cmath>

#include "model/holder/DataHolder.h"
#include "model/progression/SkillData.h"
#include "model/settings/AudioSettings.h"
#include "platform/anim/SkeletonAnimation.h"
#include "platform/anim/Tween.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/GameObject.h"
#include "platform/core/SceneManager.h"
#include "play/hero/Hero.h"
#include "play/run/LevelHost.h"
#include "play/run/LevelRun.h"

namespace {
constexpr float sweepHeight = 1.08f;
constexpr float doorMargin = 5.0f;
constexpr float callOffset = 10.0f;

void show(GameObject* obj, bool visible) {
    if (obj) obj->setActive(visible);
}

// Rotation is only stored; the mirrored x scale turns the beam and hit box with the figure.
void face(Transform& t, const Vec3& euler) {
    t.setLocalEulerAngles(euler);
    const float sx = std::fabs(t.localScale().x);
    Vec3 scale = t.localScale();
    // Starting from the absolute scale makes repeated calls harmless: 1.5 becomes -1.5 at 180
    // degrees however often it is set, and 1.5 again at 0.
    scale.x = std::fabs(euler.y - 180.0f) < 1.0f ? -sx : sx;
    t.setLocalScale(scale);
}
} // namespace

void PetAnimation::awake() {
    SkeletonAnimation*& skeleton = parts_.skeletonAnimation;
    if (!skeleton) skeleton = gameObject().getComponent<SkeletonAnimation>();
    if (skeleton) skeleton->setOnEvent([this](const std::string& e) { onAnimationEvent(e); });
    // The pet's damage is the skill's own; the player's attack is not added.
    DataHolder* holder = DataHolder::current();
    if (holder && holder->skillData()) run().setDamagePet(holder->skillData()->getDamageAskill("SUMMON"));
}

void PetAnimation::onEnable() {
    playSound(parts_.audioPet);
}

// A pet without a parent acts as its own holder.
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
        // The old sweep has to end before the new call, or it would wake from its wait and hide
        // the pet in the middle of the new flight.
        stopAllRoutines();
        Tween::stopAll(h);
        show(parts_.effect, false);
        show(parts_.boxFake, false);
    }
    // Without a hero the offset is added here and taken off again below, so the pet keeps its own
    // x.
    const float heroX = hero ? hero->transform().position().x : h.transform().position().x + callOffset;
    h.transform().setLocalPosition({heroX - callOffset, -1.0f, 0.0f});
    face(transform(), Vec3::zero());
    // The first activation runs awake, which connects the event handler, so it must come before
    // the fly clip is played.
    h.setActive(true);
    if (!gameObject().activeInHierarchy()) gameObject().setActive(true);
    if (parts_.skeletonAnimation) parts_.skeletonAnimation->play(fly, false);
}

void PetAnimation::onAnimationEvent(const std::string& event) {
    SkeletonAnimation* skeleton = parts_.skeletonAnimation;
    // The attack clip loops, so a "done" event from it must not start another sweep.
    if (event != animationDone || !skeleton || skeleton->currentClip() != fly) return;
    show(parts_.effect, true);
    show(parts_.boxFake, true);
    skeleton->play(attack, true);
    const LevelHost* host = run().host();
    const float leftDoor =
        host && host->leftDoor() ? host->leftDoor()->transform().position().x : left_.x + doorMargin;
    const float rightDoor =
        host && host->rightDoor() ? host->rightDoor()->transform().position().x : right_.x - doorMargin;
    // Doors at -5.5 and 22.5 give a sweep from -10.5 to 27.5. Without doors the margin is taken
    // off the stored ends and put back, which leaves them unchanged.
    left_ = {leftDoor - doorMargin, sweepHeight, 0.0f};
    right_ = {rightDoor + doorMargin, sweepHeight, 0.0f};
    startRoutine(sweep());
}

Routine PetAnimation::sweep() {
    GameObject& h = holder();
    startRoutine(delayedLaser(0.3f));
    h.transform().setPosition(right_);
    face(transform(), {0.0f, 180.0f, 0.0f});
    Tween::move(h, left_, sweepTime).setEase(Ease::Linear);
    show(parts_.beamLeft, true);
    show(parts_.beamRight, false);
    // The wait is 0.1 seconds longer than the move, so the pet reaches the end before it turns.
    co_await WaitForSeconds{sweepWait};

    face(transform(), Vec3::zero());
    show(parts_.beamLeft, false);
    show(parts_.beamRight, true);
    Tween::move(h, right_, sweepTime).setEase(Ease::Linear);
    co_await WaitForSeconds{sweepWait};

    show(parts_.effect, false);
    show(parts_.boxFake, false);
    Tween::stopAllTweens();
    show(parts_.beamLeft, false);
    show(parts_.beamRight, false);
    if (parts_.audioPet) parts_.audioPet->stop();
    if (parts_.audioLaser) parts_.audioLaser->stop();
    h.setActive(false);
}

Routine PetAnimation::delayedLaser(float delay) {
    co_await WaitForSeconds{delay};
    playSound(parts_.audioLaser);
}

void PetAnimation::playSound(AudioSource* source) {
    if (!source || AudioSettings::sound() <= 0.0f) return;
    if (source->volume() != AudioSettings::sound()) source->setVolume(AudioSettings::sound());
    source->play();
}
