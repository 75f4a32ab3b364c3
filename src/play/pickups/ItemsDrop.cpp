#include "play/pickups/ItemsDrop.h"

#include "model/data/DataHolder.h"
#include "model/data/GameConfig.h"
#include "play/run/LevelRun.h"
#include "play/run/LevelSignals.h"
#include "play/world/WorldSprite.h"
#include "model/items/MainItemsDefine.h"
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
void show(WorldSprite* s, bool on) {
    if (s) s->setEnabled(on);
}
} // namespace

void ItemsDrop::onShow(const std::string& code, float x) {
    canEat = true;
    nameItem = code;
    const DataHolder* holder = DataHolder::current();
    const ScrollItem* scroll =
        holder && holder->mainItemsDefine ? holder->mainItemsDefine->getScrollByCode(code) : nullptr;
    if (!scroll) Log::error("ItemsDrop: no scroll definition for " + code);
    if (imgItem) imgItem->sprite = scroll ? scroll->productIcon : std::string();
    if (imgColor) imgColor->sprite = scroll ? scroll->icon : std::string();
    gameObject().setActive(true);
    cancelInvoke();
    invoke([this] { disable(); }, lifeTime);
    const float u = Random::range(-2.0f, 2.0f);
    transform().setPosition({x + u, 0.1f, 0.0f});
}

void ItemsDrop::disable() {
    canEat = false;
    gameObject().setActive(false);
}

void ItemsDrop::onTriggerEnter2D(Collider2D& other) {
    if (!canEat || !other.gameObject().compareTag("hero")) return;
    // Once the level is over its result pays what was taken: a later pickup would show and never be paid.
    if (run().endGame()) return;
    canEat = false;
    show(impact, true);
    show(eff, false);
    show(imgColor, false);
    show(imgItem, false);
    Signal<std::string>& picked = LevelSignals::get().itemPickedUp;
    if (picked.listenerCount() == 0) Log::warning("ItemsDrop: no level result to take scroll " + nameItem);
    picked.emit(nameItem);
    if (_audio && GameConfig::soundVolume > 0.0f) {
        _audio->setVolume(GameConfig::soundVolume);
        _audio->play();
    }
    cancelInvoke();
    invoke(
        [this] {
            show(impact, false);
            show(eff, true);
            show(imgColor, true);
            show(imgItem, true);
            gameObject().setActive(false);
        },
        1.0f);
}

ItemsDrop& ItemsDrop::build(GameObject* parent) {
    GameObject& obj = SceneManager::createObject("ItemsDrop", parent);
    obj.setActive(false);
    obj.setTag("item");
    ItemsDrop& d = obj.addComponent<ItemsDrop>();
    obj.addComponent<CircleCollider2D>(0.5f, true);
    d._audio = &obj.addComponent<AudioSource>();
    d._audio->clip = AudioClips::get("pickup/item");
    d.imgColor = &SceneManager::createObject("imgColor", &obj).addComponent<WorldSprite>();
    d.imgItem = &SceneManager::createObject("imgItem", &obj).addComponent<WorldSprite>();
    d.eff = &SceneManager::createObject("eff", &obj);
    d.impact = &SceneManager::createObject("impact", &obj);
    d.impact->setActive(false);
    return d;
}
