/*
 * Places a ruby high or low at a given x and pays it into the level run when the hero touches it.
 * onReady() opens it for lifeTime seconds, and disable() or a pickup closes it. The picture and
 * effects are child objects, so they can be hidden while the root stays active for the number and
 * the sound; canEat_ is what stops a hidden ruby from being taken.
 */
#include "play/pickups/RubyEat.h"
#include "play/pickups/PickupOrder.h"

#include "model/data/SafeMath.h"
#include "model/settings/AudioSettings.h"
#include "platform/audio/AudioClips.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/GameObject.h"
#include "platform/core/Random.h"
#include "platform/core/SceneManager.h"
#include "platform/physics/CircleCollider2D.h"
#include "platform/render/Sparks.h"
#include "platform/render/SpriteRenderer.h"
#include "play/run/LevelRun.h"
#include "play/world/NumberDisplay.h"

namespace {
void show(GameObject* obj, bool on) {
    if (obj) obj->setActive(on);
}
} // namespace

void RubyEat::onReady(float x) {
    // A ruby used again is a new pickup: hiding it first ends its old overlaps, so a hero standing where
    // it is placed takes it.
    if (gameObject().activeSelf()) gameObject().setActive(false);
    gameObject().setActive(true);
    // Without this, the timer of an earlier placing would end the new one early.
    cancelInvoke();
    canEat_ = true;
    show(parts_.eff, true);
    show(parts_.sprite, true);
    show(parts_.effImpact, false);
    value_ = 1;
    // The draw gives 0 or 1, as the upper bound is left out: 0 puts the ruby at height 2.8, 1 at
    // -0.3.
    heightChoice_ = Random::range(0, 2);
    transform().setPosition({x, heightChoice_ == 0 ? 2.8f : -0.3f, 0.0f});
    invoke([this] { disable(); }, lifeTime);
}

// The collider stays on, so clearing canEat_ is what makes later touches do nothing.
void RubyEat::disable() {
    canEat_ = false;
    show(parts_.eff, false);
    show(parts_.effImpact, false);
    show(parts_.sprite, false);
}

void RubyEat::onTriggerEnter2D(Collider2D& other) {
    if (!canEat_ || !other.gameObject().compareTag("hero")) return;
    // Once the level is over its result pays what was taken: a later pickup would show and never be paid.
    if (run().endGame()) return;
    canEat_ = false;
    Sparks::pickedUp(transform().position(), {1.0f, 0.35f, 0.6f, 1});
    show(parts_.eff, false);
    show(parts_.sprite, false);
    show(parts_.effImpact, true);
    run().addRuby(value_);
    if (parts_.number) {
        parts_.number->setNumberPink(value_);
        parts_.number->show();
    }
    if (parts_.audio && AudioSettings::sound() > 0.0f) {
        parts_.audio->setVolume(AudioSettings::sound());
        parts_.audio->play();
    }
    // disable() also hides the impact effect, so a timer left running would cut it short: for a
    // ruby taken after 4.5 seconds, half a second later.
    cancelInvoke();
}

RubyEat& RubyEat::build(GameObject* parent) {
    GameObject& obj = SceneManager::createObject("RubyEat", parent);
    obj.setTag("ruby");
    RubyEat& r = obj.addComponent<RubyEat>();
    obj.addComponent<CircleCollider2D>(0.4f, true);
    Parts& parts = r.parts_;
    parts.audio = &obj.addComponent<AudioSource>();
    parts.audio->setClip(AudioClips::get("pickup/ruby"));
    parts.eff = &SceneManager::createObject("eff", &obj);
    parts.effImpact = &SceneManager::createObject("effImpact", &obj);
    parts.sprite = &SceneManager::createObject("sprite", &obj);
    auto& look = parts.sprite->addComponent<SpriteRenderer>();
    look.setSprite("icon/ruby");
    look.setBox({0.8f, 0.8f, 0.0f});
    look.setSortingOrder(pickupOrder);
    GameObject& num = SceneManager::createObject("number", &obj);
    num.transform().setLocalPosition({0.0f, 0.6f, 0.0f});
    num.setActive(false);
    parts.number = &num.addComponent<NumberDisplay>();
    // Hides the picture and effects, which are created active, until onReady() places the ruby.
    r.disable();
    return r;
}
