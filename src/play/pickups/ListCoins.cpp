#include "play/pickups/ListCoins.h"

#include "play/pickups/Coin.h"
#include "play/world/NumberDisplay.h"
#include "play/world/WorldSprite.h"
#include "platform/anim/Animator.h"
#include "platform/audio/AudioClips.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/GameObject.h"
#include "platform/core/Random.h"
#include "platform/core/SceneManager.h"
#include "platform/physics/CircleCollider2D.h"
#include "platform/physics/Rigidbody2D.h"

ListCoins* ListCoins::current_ = nullptr;

void ListCoins::awake() {
    current_ = this;
}

void ListCoins::onDestroy() {
    if (current_ == this) current_ = nullptr;
}

void ListCoins::showCoin(const Vec3& pos) {
    if (coins.empty()) return;
    rd = Random::range(2, 5);
    for (int i = 0; i < rd; ++i) {
        coin = coins.front();
        coins.erase(coins.begin());
        coins.push_back(coin);
        if (coin) coin->showCoin(pos);
    }
}

void ListCoins::attachRun(const std::shared_ptr<LevelRun>& run) {
    for (Coin* c : coins)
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
        c.rigid = &obj.addComponent<Rigidbody2D>();
        c.rigid->constraints = RigidbodyConstraints2D::FreezeRotation;
        c.box = &obj.addComponent<CircleCollider2D>(0.25f, true);
        c._sprite = &obj.addComponent<WorldSprite>();
        c._sprite->sprite = "icon/gold";
        c._animator = &obj.addComponent<Animator>(std::vector<Animator::State>{{"coinAnimation", 0.6f, true}});
        c._audio = &obj.addComponent<AudioSource>();
        c._audio->clip = AudioClips::get("pickup/coin");
        GameObject& eff = SceneManager::createObject("eff", &obj);
        eff.setActive(false);
        c.eff = &eff;
        GameObject& txt = SceneManager::createObject("txtCoin", &obj);
        txt.transform().localPosition = {0.0f, 0.6f, 0.0f};
        txt.setActive(false);
        c.txtCoin = &txt.addComponent<NumberDisplay>();
        list.coins.push_back(&c);
    }
    return list;
}
