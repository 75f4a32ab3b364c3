/*
 * Forwards scene and object calls to the current engine and keeps no state of its own; findByName
 * instead walks the loaded scenes through eachLoaded.
 */
#include "platform/core/SceneManager.h"

#include "platform/core/Engine.h"

void SceneManager::registerScene(const std::string& name, std::function<void(Scene&)> builder) {
    Engine::current().registerScene(name, std::move(builder));
}

void SceneManager::loadScene(const std::string& name) {
    Engine::current().loadScene(name);
}

std::shared_ptr<AsyncOperation> SceneManager::loadSceneAsync(const std::string& name) {
    return Engine::current().loadSceneAsync(name);
}

Scene& SceneManager::activeScene() {
    // A scene load replaces active_, so the reference must not be kept across one.
    return *Engine::current().active_;
}

GameObject& SceneManager::createObject(const std::string& name, GameObject* parent) {
    return Engine::current().createObject(name, parent);
}

void SceneManager::dontDestroyOnLoad(GameObject& obj) {
    Engine::current().dontDestroyOnLoad(obj);
}

GameObject* SceneManager::findByName(const std::string& name, bool includeInactive) {
    GameObject* found = nullptr;
    eachLoaded(includeInactive, [&](GameObject& obj) {
        // False keeps the search going and true ends it, so among duplicate names the first in
        // search order wins.
        if (obj.name() != name) return false;
        found = &obj;
        return true;
    });
    return found;
}
