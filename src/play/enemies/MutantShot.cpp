#include "play/enemies/MutantShot.h"

#include "model/data/GameConfig.h"
#include "play/enemies/Enemy.h"
#include "play/enemies/EnemiesAnimation.h"
#include "play/hero/Hero.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/physics/Collider2D.h"

namespace {
// A shot that misses everything is not left flying out of the arena.
constexpr float maxFlight = 3.0f;
} // namespace

void MutantShot::onEnable() {
    const bool facingLeft = !parent || !parent->_animations || parent->_animations->rotation().y == 0.0f;
    transform().setLocalPosition(facingLeft ? posLeft : posRight);
    if (obj) obj->setActive(true);
    if (impact) impact->setActive(false);
    isMove = false;
    isBox = false;
    flown_ = 0.0f;
    if (_audio && audio_loop && GameConfig::soundVolume > 0.0f) {
        _audio->setVolume(GameConfig::soundVolume);
        _audio->setClip(audio_loop);
        _audio->setLoop(true);
        _audio->play();
    }
    startRoutine(aimLater());
}

Routine MutantShot::aimLater() {
    co_await WaitForSeconds{aimDelay};
    if (!parent || !parent->hero) co_return;
    const Vec3 aim = parent->hero->transform().position() + Vec3{0.0f, 1.0f, 0.0f};
    const Vec3 toward = aim - transform().position();
    const float length = toward.magnitude();
    vecMove = length > 0.0f ? toward / length : Vec3{-1.0f, 0.0f, 0.0f};
    isBox = true;
    isMove = true;
}

void MutantShot::update() {
    if (!isMove) return;
    transform().setPosition(transform().position() + vecMove * (flySpeed * Time::deltaTime()));
    flown_ += Time::deltaTime();
    if (flown_ > maxFlight) {
        isMove = false;
        isBox = false;
        gameObject().setActive(false);
    }
}

void MutantShot::onTriggerEnter2D(Collider2D& other) {
    if (!isBox) return;
    const bool hitHero = other.gameObject().compareTag("hero");
    if (!hitHero && !other.gameObject().compareTag("platform")) return;
    isMove = false;
    isBox = false;
    if (obj) obj->setActive(false);
    if (impact) impact->setActive(true);
    startRoutine(hideLater());
    if (hitHero && parent && parent->hero) parent->hero->hit(parent->damage);
    if (_audio) {
        _audio->setLoop(false);
        _audio->stop();
        if (audio_impact && GameConfig::soundVolume > 0.0f) _audio->playOneShot(audio_impact);
    }
}

Routine MutantShot::hideLater() {
    co_await WaitForSeconds{1.0f};
    gameObject().setActive(false);
}
