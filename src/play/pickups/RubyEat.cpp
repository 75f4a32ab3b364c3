#include "play/pickups/RubyEat.h"

#include "model/data/GameConfig.h"
#include "play/run/LevelRun.h"
#include "model/data/SafeMath.h"
#include "play/world/NumberDisplay.h"
#include "play/world/WorldSprite.h"
#include "platform/audio/AudioClips.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/GameObject.h"
#include "platform/core/Random.h"
#include "platform/core/SceneManager.h"
#include "platform/physics/CircleCollider2D.h"

namespace {
void show(GameObject* obj, bool on) {
    if (obj) obj->setActive(on);
}
} // namespace

void RubyEat::OnReady(float x) {
    // A ruby used again is a new pickup: hiding it first ends its old overlaps, so a hero standing where
    // it is placed takes it.
    if (gameObject().activeSelf()) gameObject().setActive(false);
    gameObject().setActive(true);
    cancelInvoke();
    canEat = true;
    show(eff, true);
    show(_sprite, true);
    show(effImpact, false);
    value = 1;
    rd = Random::range(0, 2);
    transform().setPosition({x, rd == 0 ? 2.8f : -0.3f, 0.0f});
    invoke([this] { disable(); }, lifeTime);
}

void RubyEat::disable() {
    canEat = false;
    show(eff, false);
    show(effImpact, false);
    show(_sprite, false);
}

void RubyEat::onTriggerEnter2D(Collider2D& other) {
    if (!canEat || !other.gameObject().compareTag("hero")) return;
    // Once the level is over its result pays what was taken: a later pickup would show and never be paid.
    if (run().endGame()) return;
    canEat = false;
    show(eff, false);
    show(_sprite, false);
    show(effImpact, true);
    run().addRuby(value);
    if (number) {
        number->setNumberPink(value);
        number->show();
    }
    if (_audio && GameConfig::soundVolume > 0.0f) {
        _audio->setVolume(GameConfig::soundVolume);
        _audio->play();
    }
    cancelInvoke();
}

RubyEat& RubyEat::build(GameObject* parent) {
    GameObject& obj = SceneManager::createObject("RubyEat", parent);
    obj.setTag("ruby");
    RubyEat& r = obj.addComponent<RubyEat>();
    obj.addComponent<CircleCollider2D>(0.4f, true);
    r._audio = &obj.addComponent<AudioSource>();
    r._audio->clip = AudioClips::get("pickup/ruby");
    r.eff = &SceneManager::createObject("eff", &obj);
    r.effImpact = &SceneManager::createObject("effImpact", &obj);
    r._sprite = &SceneManager::createObject("sprite", &obj);
    r._sprite->addComponent<WorldSprite>().sprite = "icon/ruby";
    GameObject& num = SceneManager::createObject("number", &obj);
    num.transform().localPosition = {0.0f, 0.6f, 0.0f};
    num.setActive(false);
    r.number = &num.addComponent<NumberDisplay>();
    r.disable();
    return r;
}
