#include "play/pickups/MaterialItems.h"

#include "model/data/DataHolder.h"
#include "model/data/GameConfig.h"
#include "play/run/LevelRun.h"
#include "model/data/SafeMath.h"
#include "play/world/NumberDisplay.h"
#include "play/world/WorldSprite.h"
#include "model/items/GetItemById.h"
#include "model/items/MainItemsDefine.h"
#include "model/items/ResourceItem.h"
#include "platform/audio/AudioClips.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/core/SceneManager.h"
#include "platform/physics/CircleCollider2D.h"

namespace {
void show(GameObject* obj, bool on) {
    if (obj) obj->setActive(on);
}
} // namespace

void MaterialItems::OnShow(int materialCode, int count, float x) {
    const auto& ids = GetItemById::table();
    auto key = ids.find(materialCode);
    const DataHolder* holder = DataHolder::current();
    res = key != ids.end() && holder && holder->mainItemsDefine ? holder->mainItemsDefine->getResByCode(key->second)
                                                                : nullptr;
    if (!res) {
        // A code outside the material table would index past the tallies; the drop is lost instead.
        Log::error("MaterialItems: no material definition for code " + std::to_string(materialCode));
        return;
    }
    code = materialCode;
    rd = count;
    gameObject().setActive(true);
    const float u = Random::range(-2.0f, 2.0f);
    transform().setPosition({x + u, -0.3f, 0.0f});
    if (spr) spr->sprite = res->icon;
    canEat = true;
    show(effect, true);
    show(effectEat, false);
    if (box) box->setEnabled(true);
    cancelInvoke();
    invoke([this] { disable(); }, lifeTime);
}

void MaterialItems::disable() {
    if (!canEat) return;
    canEat = false;
    show(effect, false);
    show(superEffect, false);
    if (spr) spr->sprite.clear();
}

void MaterialItems::onTriggerEnter2D(Collider2D& other) {
    if (!canEat || !other.gameObject().compareTag("hero")) return;
    // Once the level is over its result pays what was taken: a later pickup would show and never be paid.
    if (run().endGame()) return;
    canEat = false;
    if (box) box->setEnabled(false);
    show(effect, false);
    show(superEffect, false);
    show(effectEat, true);
    if (spr) spr->sprite.clear();
    if (setNumber) {
        setNumber->setNumberGreen(rd);
        setNumber->show();
    }
    run().addMaterial(code, rd);
    if (_audio && GameConfig::soundVolume > 0.0f) {
        _audio->setVolume(GameConfig::soundVolume);
        _audio->play();
    }
    cancelInvoke();
}

MaterialItems& MaterialItems::build(GameObject* parent) {
    GameObject& obj = SceneManager::createObject("MaterialItems", parent);
    obj.setTag("material");
    MaterialItems& m = obj.addComponent<MaterialItems>();
    m.box = &obj.addComponent<CircleCollider2D>(0.4f, true);
    m._audio = &obj.addComponent<AudioSource>();
    m._audio->clip = AudioClips::get("pickup/material");
    m.spr = &obj.addComponent<WorldSprite>();
    m.effect = &SceneManager::createObject("effect", &obj);
    m.effect->setActive(false);
    m.effectEat = &SceneManager::createObject("effectEat", &obj);
    m.effectEat->setActive(false);
    m.superEffect = &SceneManager::createObject("superEffect", &obj);
    m.superEffect->setActive(false);
    GameObject& num = SceneManager::createObject("setNumber", &obj);
    num.transform().localPosition = {0.0f, 0.6f, 0.0f};
    num.setActive(false);
    m.setNumber = &num.addComponent<NumberDisplay>();
    return m;
}
