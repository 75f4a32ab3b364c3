#include "play/enemies/EnemiesPooling.h"

#include <algorithm>

#include "play/enemies/Enemy.h"
#include "play/enemies/EnemiesAnimation.h"
#include "platform/core/GameObject.h"
#include "platform/core/SceneManager.h"

EnemiesPooling* EnemiesPooling::current_ = nullptr;

EnemiesPooling* EnemiesPooling::current() {
    if (!current_) current_ = SceneManager::findObjectOfType<EnemiesPooling>(true);
    return current_;
}

EnemiesPooling& EnemiesPooling::ensure() {
    if (EnemiesPooling* pool = current()) return *pool;
    GameObject& obj = SceneManager::createObject("EnemiesPooling");
    SceneManager::dontDestroyOnLoad(obj);
    EnemiesPooling& pool = obj.addComponent<EnemiesPooling>();
    current_ = &pool;
    return pool;
}

void EnemiesPooling::awake() {
    if (!current_) current_ = this;
    if (current_ == this) SceneManager::dontDestroyOnLoad(gameObject());
}

void EnemiesPooling::start() {
    if (current_ != this) GameObject::destroy(gameObject());
}

void EnemiesPooling::onDestroy() {
    if (current_ == this) current_ = nullptr;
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
