#include "play/enemies/MutantShot.h"

#include "model/settings/AudioSettings.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/physics/Collider2D.h"
#include "play/enemies/EnemiesAnimation.h"
#include "play/enemies/Enemy.h"
#include "play/hero/Hero.h"

namespace {
// A shot that misses everything is not left flying out of the arena.
constexpr float maxFlight = 3.0f;
} // namespace

void MutantShot::onEnable() {
    const EnemiesAnimation* figure = parts_.parent ? parts_.parent->animations() : nullptr;
    const bool facingLeft = !figure || figure->rotation().y == 0.0f;
    transform().setLocalPosition(facingLeft ? parts_.posLeft : parts_.posRight);
    if (parts_.obj) parts_.obj->setActive(true);
    if (parts_.impact) parts_.impact->setActive(false);
    isMove_ = false;
    isBox_ = false;
    flown_ = 0.0f;
    if (parts_.audio && parts_.audioLoop && AudioSettings::sound() > 0.0f) {
        parts_.audio->setVolume(AudioSettings::sound());
        parts_.audio->setClip(parts_.audioLoop);
        parts_.audio->setLoop(true);
        parts_.audio->play();
    }
    startRoutine(aimLater());
}

Routine MutantShot::aimLater() {
    co_await WaitForSeconds{aimDelay};
    if (!parts_.parent || !parts_.parent->hero()) co_return;
    const Vec3 aim = parts_.parent->hero()->transform().position() + Vec3{0.0f, 1.0f, 0.0f};
    const Vec3 toward = aim - transform().position();
    const float length = toward.magnitude();
    vecMove_ = length > 0.0f ? toward / length : Vec3{-1.0f, 0.0f, 0.0f};
    isBox_ = true;
    isMove_ = true;
}

void MutantShot::update() {
    if (!isMove_) return;
    transform().setPosition(transform().position() + vecMove_ * (flySpeed * Time::deltaTime()));
    flown_ += Time::deltaTime();
    if (flown_ > maxFlight) {
        isMove_ = false;
        isBox_ = false;
        gameObject().setActive(false);
    }
}

void MutantShot::onTriggerEnter2D(Collider2D& other) {
    if (!isBox_) return;
    const bool hitHero = other.gameObject().compareTag("hero");
    if (!hitHero && !other.gameObject().compareTag("platform")) return;
    isMove_ = false;
    isBox_ = false;
    if (parts_.obj) parts_.obj->setActive(false);
    if (parts_.impact) parts_.impact->setActive(true);
    startRoutine(hideLater());
    if (hitHero && parts_.parent && parts_.parent->hero())
        parts_.parent->hero()->hit(parts_.parent->damage());
    if (parts_.audio) {
        parts_.audio->setLoop(false);
        parts_.audio->stop();
        if (parts_.audioImpact && AudioSettings::sound() > 0.0f)
            parts_.audio->playOneShot(parts_.audioImpact);
    }
}

Routine MutantShot::hideLater() {
    co_await WaitForSeconds{1.0f};
    gameObject().setActive(false);
}
