/*
 * Builds the level's coins once and throws a few of them for each burst. The vector is a queue in
 * order of use: showCoin() takes from the front and puts back at the end, so no coin is created
 * during play. attachRun() reaches the coins present at the time of the call, so it belongs after
 * build().
 */
#include "play/pickups/ListCoins.h"
#include "play/pickups/PickupOrder.h"

#include "platform/anim/Animator.h"
#include "platform/audio/AudioClips.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/GameObject.h"
#include "platform/core/Random.h"
#include "platform/core/SceneManager.h"
#include "platform/physics/CircleCollider2D.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/render/SpriteRenderer.h"
#include "play/pickups/Coin.h"
#include "play/world/NumberDisplay.h"

Current<ListCoins> ListCoins::current_;

void ListCoins::awake() {
    current_.set(this);
}

void ListCoins::onDestroy() {
    current_.clear(this);
}

void ListCoins::showCoin(const Vec3& pos) {
    if (coins_.empty()) return;
    // The upper bound is left out of the draw, which makes 2, 3 or 4.
    burstSize_ = Random::range(2, 5);
    for (int i = 0; i < burstSize_; ++i) {
        // A burst of 3 turns c0 c1 c2 c3 c4 into c3 c4 c0 c1 c2. A coin still lying on the ground
        // when its turn comes is thrown again with a new value, and a ring shorter than the burst
        // throws the same coin twice.
        Coin* coin = coins_.front();
        coins_.erase(coins_.begin());
        coins_.push_back(coin);
        if (coin) coin->showCoin(pos);
    }
}

// The coins share this one run, which must not be null because Coin::run() dereferences it.
void ListCoins::attachRun(const std::shared_ptr<LevelRun>& run) {
    for (Coin* c : coins_)
        if (c) c->attachRun(run);
}

ListCoins& ListCoins::build(GameObject* parent, int count) {
    GameObject& holder = SceneManager::createObject("ListCoins", parent);
    ListCoins& list = holder.addComponent<ListCoins>();
    for (int i = 0; i < count; ++i) {
        GameObject& obj = SceneManager::createObject("coin" + std::to_string(i), &holder);
        obj.setActive(false);
        obj.setTag("coin");
        Coin& c = obj.addComponent<Coin>();
        Coin::Parts parts;
        parts.rigid = &obj.addComponent<Rigidbody2D>();
        // This holds until the first throw, where Coin::showCoin() lifts all constraints.
        parts.rigid->setConstraints(RigidbodyConstraints2D::FreezeRotation);
        parts.box = &obj.addComponent<CircleCollider2D>(0.25f, true);
        parts.sprite = &obj.addComponent<SpriteRenderer>();
        parts.sprite->setSprite("icon/gold");
        parts.sprite->setBox({0.5f, 0.5f, 0.0f});
        parts.sprite->setSortingOrder(pickupOrder);
        parts.animator =
            &obj.addComponent<Animator>(std::vector<Animator::State>{{"coinAnimation", 0.6f, true}});
        parts.audio = &obj.addComponent<AudioSource>();
        parts.audio->setClip(AudioClips::get("pickup/coin"));
        GameObject& eff = SceneManager::createObject("eff", &obj);
        eff.setActive(false);
        parts.eff = &eff;
        GameObject& txt = SceneManager::createObject("txtCoin", &obj);
        txt.transform().setLocalPosition({0.0f, 0.6f, 0.0f});
        txt.setActive(false);
        parts.txtCoin = &txt.addComponent<NumberDisplay>();
        c.wire(parts);
        list.coins_.push_back(&c);
    }
    return list;
}
