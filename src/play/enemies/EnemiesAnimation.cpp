/*
 * Links a skeleton's clip events and clip ends to the enemy that owns the figure. play() starts a
 * clip, whose events show and hide the hit boxes and call the enemy's control(), which may come
 * back into play() with the next clip. When no new clip follows, the figure falls back to idle
 * unless the enemy is dead.
 */
#include "play/enemies/EnemiesAnimation.h"

#include "platform/anim/SkeletonAnimation.h"
#include "platform/core/GameObject.h"
#include "play/enemies/Enemy.h"

void EnemiesAnimation::awake() {
    hook();
}

void EnemiesAnimation::hook() {
    // play() calls this again while no skeleton is known, so one added after awake() is still
    // found.
    if (!parts_.skeleton) parts_.skeleton = gameObject().getComponent<SkeletonAnimation>();
    if (!parts_.skeleton) return;
    parts_.skeleton->setOnEvent([this](const std::string& e) { onEvent(e); });
    parts_.skeleton->setOnComplete([this](const std::string& c) { onComplete(c); });
}

void EnemiesAnimation::play(const std::string& clip, bool loop) {
    if (clip.empty()) return;
    if (!parts_.skeleton) hook();
    if (!parts_.skeleton) return;
    ++playCount_;
    // A clip cut short must not leave its hit box live; the new clip's events show it again.
    if (boxFake_) boxFake_->setActive(false);
    if (boxFakeSkill_) boxFakeSkill_->setActive(false);
    parts_.skeleton->play(clip, loop);
}

void EnemiesAnimation::setRotation(const Vec3& rotation) {
    rotation_ = rotation;
    transform().setLocalEulerAngles(rotation);
    const float side = rotation.y == 0.0f ? 1.0f : -1.0f;
    for (auto& [child, authoredX] : mirrored_) {
        if (child) {
            Vec3 local = child->transform().localPosition();
            // Computed from the authored x, not the current one, so repeated turns do not flip it
            // back: -1.5 stays -1.5 at y 0 and becomes 1.5 at any other y.
            local.x = side * authoredX;
            child->transform().setLocalPosition(local);
        }
    }
}

Vec3 EnemiesAnimation::rotation() const {
    return rotation_;
}

void EnemiesAnimation::mirror(GameObject* child) {
    if (!child) return;
    // Stores the x the child has now, so call this while the child still stands at its authored
    // place.
    mirrored_.emplace_back(child, child->transform().localPosition().x);
}

void EnemiesAnimation::onEvent(const std::string& event) {
    if (event == eventDone) {
        // The clip runs on to its "control" event; idle follows if that decides nothing new.
        if (parts_.parent) parts_.parent->setCanGetHit(true);
    } else if (event == eventBoxEnable) {
        if (boxFake_) boxFake_->setActive(true);
    } else if (event == eventBoxDisable) {
        if (boxFake_) boxFake_->setActive(false);
    } else if (event == eventControl) {
        const unsigned before = playCount_;
        if (parts_.parent) parts_.parent->control();
        // A count of 4 that is still 4 means control() started no clip, so idle takes over; at 5
        // the new clip is left alone. A dead enemy's control() starts nothing either, and idle
        // must not replace its death pose.
        if (playCount_ == before && !(parts_.parent && parts_.parent->isDead())) play(parts_.idle, true);
    } else if (event == eventSkillEnable) {
        if (boxFakeSkill_) boxFakeSkill_->setActive(true);
    } else if (event == eventSkillDisable) {
        if (boxFakeSkill_) boxFakeSkill_->setActive(false);
    }
}

void EnemiesAnimation::onComplete(const std::string& clip) {
    // A finished action clip rests in idle; the death pose stays.
    if (!parts_.skeleton || parts_.skeleton->isLooping() || clip == parts_.die) return;
    if (parts_.parent && parts_.parent->isDead()) return;
    // Covers a clip that ends without a "done" event, which would otherwise leave canGetHit_ off.
    if (parts_.parent) parts_.parent->setCanGetHit(true);
    play(parts_.idle, true);
}
