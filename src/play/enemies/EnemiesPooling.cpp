#include "play/enemies/EnemiesPooling.h"

#include <algorithm>

#include "play/enemies/Enemy.h"
#include "play/enemies/EnemiesAnimation.h"
#include "platform/core/GameObject.h"
#include "platform/core/SceneManager.h"

EnemiesPooling* EnemiesPooling::instance_ = nullptr;

EnemiesPooling* EnemiesPooling::instance() {
    if (!instance_) instance_ = SceneManager::findObjectOfType<EnemiesPooling>(true);
    return instance_;
}

EnemiesPooling& EnemiesPooling::ensure() {
    if (EnemiesPooling* pool = instance()) return *pool;
    GameObject& obj = SceneManager::createObject("EnemiesPooling");
    SceneManager::dontDestroyOnLoad(obj);
    EnemiesPooling& pool = obj.addComponent<EnemiesPooling>();
    instance_ = &pool;
    return pool;
}

void EnemiesPooling::awake() {
    if (!instance_) instance_ = this;
    if (instance_ == this) SceneManager::dontDestroyOnLoad(gameObject());
}

void EnemiesPooling::start() {
    if (instance_ != this) GameObject::destroy(gameObject());
}

void EnemiesPooling::onDestroy() {
    if (instance_ == this) instance_ = nullptr;
}

Enemy* EnemiesPooling::getEnemy(const std::string& code) const {
    for (Enemy* e : listEnemy)
        if (e && e->code == code) return e;
    return nullptr;
}

bool EnemiesPooling::removeObj(Enemy* enemy) {
    auto it = std::find(listEnemy.begin(), listEnemy.end(), enemy);
    if (it == listEnemy.end()) return false;
    listEnemy.erase(it);
    return true;
}

void EnemiesPooling::addObj(Enemy* enemy) {
    if (!enemy || std::find(listEnemy.begin(), listEnemy.end(), enemy) != listEnemy.end()) return;
    listEnemy.push_back(enemy);
}

void EnemiesPooling::disableAll() {
    for (Enemy* e : listEnemy) {
        if (!e) continue;
        if (e->_animations) e->_animations->play(e->_animations->idle, true);
        e->gameObject().setActive(false);
    }
}

void EnemiesPooling::resetItemDrop() {
    for (Enemy* e : listEnemy) {
        if (!e) continue;
        e->hadItem = false;
        e->materialCodeDrop = 0;
        e->materialNumDrop = 0;
    }
}
