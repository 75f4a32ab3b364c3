/*
 * Lays a crafting material on the ground and, when the hero touches it, adds its count to the
 * level run's tally for that code. onShow() looks up the definition, opens the drop and starts the
 * lifeTime timer; disable() or a pickup closes it. Closing hides the pieces but leaves the object
 * active, so canEat_ alone decides whether a touch counts.
 */
#include "play/pickups/MaterialItems.h"
#include "play/pickups/PickupOrder.h"

#include "model/data/SafeMath.h"
#include "model/holder/DataHolder.h"
#include "model/items/GetItemById.h"
#include "model/items/MainItemsDefine.h"
#include "model/items/ResourceItem.h"
#include "model/settings/AudioSettings.h"
#include "platform/audio/AudioClips.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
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

void MaterialItems::onShow(int materialCode, int count, float x) {
    const auto& ids = GetItemById::table();
    auto key = ids.find(materialCode);
    const DataHolder* holder = DataHolder::current();
    // The lookup takes two steps, from the number to the item's text code and from that to its
    // definition. A number missing from the table, or no loaded definitions, ends in null.
    res_ = key != ids.end() && holder && holder->mainItemsDefine()
               ? holder->mainItemsDefine()->getResByCode(key->second)
               : nullptr;
    if (!res_) {
        // A code outside the material table would index past the tallies; the drop is lost instead.
        Log::error("MaterialItems: no material definition for code " + std::to_string(materialCode));
        // Leaving here keeps code_, count_ and everything on screen as they were; only res_ has
        // changed.
        return;
    }
    code_ = materialCode;
    count_ = count;
    gameObject().setActive(true);
    // The material lands up to 2 units to either side of x, so for x = 10 between 8 and 12.
    const float u = Random::range(-2.0f, 2.0f);
    transform().setPosition({x + u, -0.3f, 0.0f});
    if (parts_.sprite) parts_.sprite->setSprite(res_->icon);
    canEat_ = true;
    show(parts_.effect, true);
    show(parts_.effectEat, false);
    // The last pickup switched the collider off, and without it the hero could not touch the new
    // drop.
    if (parts_.box) parts_.box->setEnabled(true);
    // The timer of an earlier showing would otherwise close this one too soon.
    cancelInvoke();
    invoke([this] { disable(); }, lifeTime);
}

void MaterialItems::disable() {
    // After a pickup there is nothing left to close, and the eaten effect and the number stay as
    // they are.
    if (!canEat_) return;
    canEat_ = false;
    show(parts_.effect, false);
    show(parts_.superEffect, false);
    if (parts_.sprite) parts_.sprite->setSprite({});
}

void MaterialItems::onTriggerEnter2D(Collider2D& other) {
    if (!canEat_ || !other.gameObject().compareTag("hero")) return;
    // Once the level is over its result pays what was taken: a later pickup would show and never be paid.
    if (run().endGame()) return;
    // Cleared before anything is paid, so a second touch cannot add the same material again.
    canEat_ = false;
    Sparks::pickedUp(transform().position(), {0.35f, 1.0f, 0.8f, 1});
    if (parts_.box) parts_.box->setEnabled(false);
    show(parts_.effect, false);
    show(parts_.superEffect, false);
    show(parts_.effectEat, true);
    if (parts_.sprite) parts_.sprite->setSprite({});
    if (parts_.number) {
        parts_.number->setNumberGreen(count_);
        parts_.number->show();
    }
    // The run files the count under code_ - 1: three of code 5 raise slot 4 by 3.
    run().addMaterial(code_, count_);
    if (parts_.audio && AudioSettings::sound() > 0.0f) {
        parts_.audio->setVolume(AudioSettings::sound());
        parts_.audio->play();
    }
    cancelInvoke();
}

MaterialItems& MaterialItems::build(GameObject* parent) {
    GameObject& obj = SceneManager::createObject("MaterialItems", parent);
    // The object starts active but shows nothing: it has no sprite, its effects are off, and
    // canEat_ stays false until onShow().
    obj.setTag("material");
    MaterialItems& m = obj.addComponent<MaterialItems>();
    Parts& parts = m.parts_;
    parts.box = &obj.addComponent<CircleCollider2D>(0.4f, true);
    parts.audio = &obj.addComponent<AudioSource>();
    parts.audio->setClip(AudioClips::get("pickup/material"));
    parts.sprite = &obj.addComponent<SpriteRenderer>();
    parts.sprite->setBox({0.8f, 0.8f, 0.0f});
    parts.sprite->setSortingOrder(pickupOrder);
    parts.effect = &SceneManager::createObject("effect", &obj);
    parts.effect->setActive(false);
    parts.effectEat = &SceneManager::createObject("effectEat", &obj);
    parts.effectEat->setActive(false);
    parts.superEffect = &SceneManager::createObject("superEffect", &obj);
    parts.superEffect->setActive(false);
    GameObject& num = SceneManager::createObject("setNumber", &obj);
    num.transform().setLocalPosition({0.0f, 0.6f, 0.0f});
    num.setActive(false);
    parts.number = &num.addComponent<NumberDisplay>();
    return m;
}
