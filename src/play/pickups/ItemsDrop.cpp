/*
 * Shows a scroll near a given place, lets the hero take it for a few seconds and announces its
 * code when he does. onShow() opens the drop and starts the lifeTime timer; then either disable()
 * or a pickup closes it, and canEat_ tells whether it is still open. One object is used again and
 * again, so both endings leave it inactive and ready for the next onShow().
 */
#include "play/pickups/ItemsDrop.h"
#include "play/pickups/PickupOrder.h"

#include "model/holder/DataHolder.h"
#include "model/items/MainItemsDefine.h"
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
#include "play/run/LevelSignals.h"

namespace {
void show(GameObject* obj, bool on) {
    if (obj) obj->setActive(on);
}
// For a renderer only the drawing is switched; its object stays active.
void show(SpriteRenderer* s, bool on) {
    if (s) s->setEnabled(on);
}
} // namespace

void ItemsDrop::onShow(const std::string& code, float x) {
    canEat_ = true;
    nameItem_ = code;
    const DataHolder* holder = DataHolder::current();
    const ScrollItem* scroll =
        holder && holder->mainItemsDefine() ? holder->mainItemsDefine()->getScrollByCode(code) : nullptr;
    // An unknown code is logged and no more: the drop still appears, without the two pictures, and
    // can be taken under that code.
    if (!scroll) Log::error("ItemsDrop: no scroll definition for " + code);
    if (parts_.imgItem) parts_.imgItem->setSprite(scroll ? scroll->productIcon : std::string());
    if (parts_.imgColor) parts_.imgColor->setSprite(scroll ? scroll->icon : std::string());
    gameObject().setActive(true);
    // A timer left from an earlier showing would hide this one before its own lifeTime is up.
    cancelInvoke();
    invoke([this] { disable(); }, lifeTime);
    // The drop lands up to 2 units to either side of x: for x = 10, between 8 and 12.
    const float u = Random::range(-2.0f, 2.0f);
    transform().setPosition({x + u, 0.1f, 0.0f});
}

void ItemsDrop::disable() {
    canEat_ = false;
    gameObject().setActive(false);
}

void ItemsDrop::onTriggerEnter2D(Collider2D& other) {
    if (!canEat_ || !other.gameObject().compareTag("hero")) return;
    // Once the level is over its result pays what was taken: a later pickup would show and never be paid.
    if (run().endGame()) return;
    canEat_ = false;
    Sparks::pickedUp(transform().position(), {0.95f, 0.95f, 1.0f, 1});
    show(parts_.impact, true);
    show(parts_.eff, false);
    show(parts_.imgColor, false);
    show(parts_.imgItem, false);
    // The run keeps no count of scrolls, so the listeners of this signal are the ones to record
    // the pickup; with none connected the scroll goes nowhere, hence the warning.
    Signal<std::string>& picked = LevelSignals::get().itemPickedUp;
    if (picked.listenerCount() == 0) Log::warning("ItemsDrop: no level result to take scroll " + nameItem_);
    picked.emit(nameItem_);
    if (parts_.audio && AudioSettings::sound() > 0.0f) {
        parts_.audio->setVolume(AudioSettings::sound());
        parts_.audio->play();
    }
    // The lifeTime timer must go first: for a scroll taken after 4.5 seconds it would hide the
    // object half a second into the impact effect.
    cancelInvoke();
    invoke(
        [this] {
            // The parts go back to the state build() gave them, because onShow() sets the pictures
            // but does not switch anything on.
            show(parts_.impact, false);
            show(parts_.eff, true);
            show(parts_.imgColor, true);
            show(parts_.imgItem, true);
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
    // A scroll on the ground sparkles; its own pictures are for the result.
    auto& look = obj.addComponent<SpriteRenderer>();
    look.setSprite("item/drop");
    look.setBox({1.0f, 1.0f, 0.0f});
    look.setSortingOrder(pickupOrder);
    Parts& parts = d.parts_;
    parts.audio = &obj.addComponent<AudioSource>();
    parts.audio->setClip(AudioClips::get("pickup/item"));
    parts.imgColor = &SceneManager::createObject("imgColor", &obj).addComponent<SpriteRenderer>();
    parts.imgItem = &SceneManager::createObject("imgItem", &obj).addComponent<SpriteRenderer>();
    parts.eff = &SceneManager::createObject("eff", &obj);
    parts.impact = &SceneManager::createObject("impact", &obj);
    parts.impact->setActive(false);
    return d;
}
