/*
 * Keeps pointers to enemies that can be used again and finds them by code. Enemy::die() adds an
 * enemy through ensure(), which makes the pool if there is none. getEnemy() only looks, so whoever
 * takes an enemy must also call removeObj(), or a later search can return the same one.
 */
#include "play/enemies/EnemiesPooling.h"

#include <algorithm>

#include "platform/core/GameObject.h"
#include "platform/core/SceneManager.h"
#include "play/enemies/EnemiesAnimation.h"
#include "play/enemies/Enemy.h"

Current<EnemiesPooling> EnemiesPooling::current_;

EnemiesPooling* EnemiesPooling::current() {
    return current_.find();
}

EnemiesPooling& EnemiesPooling::ensure() {
    if (EnemiesPooling* pool = current()) return *pool;
    GameObject& obj = SceneManager::createObject("EnemiesPooling");
    SceneManager::dontDestroyOnLoad(obj);
    EnemiesPooling& pool = obj.addComponent<EnemiesPooling>();
    // Set at once, so the next current() returns this pool whether or not awake() has run.
    current_.set(&pool);
    return pool;
}

void EnemiesPooling::awake() {
    if (!current_.get()) current_.set(this);
    if (current_.get() == this) SceneManager::dontDestroyOnLoad(gameObject());
}

void EnemiesPooling::start() {
    if (current_.get() != this) GameObject::destroy(gameObject());
}

void EnemiesPooling::onDestroy() {
    current_.clear(this);
}

Enemy* EnemiesPooling::getEnemy(const std::string& code) const {
    for (Enemy* e : listEnemy_)
        if (e && e->code() == code) return e;
    return nullptr;
}

bool EnemiesPooling::removeObj(Enemy* enemy) {
    auto it = std::find(listEnemy_.begin(), listEnemy_.end(), enemy);
    if (it == listEnemy_.end()) return false;
    listEnemy_.erase(it);
    return true;
}

void EnemiesPooling::addObj(Enemy* enemy) {
    // removeObj() erases one entry, so a duplicate would leave an enemy listed as free while it is
    // in use.
    if (!enemy || std::find(listEnemy_.begin(), listEnemy_.end(), enemy) != listEnemy_.end()) return;
    listEnemy_.push_back(enemy);
}

void EnemiesPooling::disableAll() {
    for (Enemy* e : listEnemy_) {
        if (!e) continue;
        // play() also hides both hit boxes, so no pooled enemy keeps a live one.
        if (EnemiesAnimation* anim = e->animations()) anim->play(anim->parts().idle, true);
        e->gameObject().setActive(false);
    }
}

void EnemiesPooling::resetItemDrop() {
    for (Enemy* e : listEnemy_) {
        if (e) e->clearDrops();
    }
}
