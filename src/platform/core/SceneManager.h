#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/AsyncOperation.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"

// Scenes and objects of the current engine. Registrations belong to the engine: a new engine has none.
class SceneManager {
  public:
    // The builder makes the scene's objects with createObject; awake/onEnable run once it returns.
    static void registerScene(const std::string& name, std::function<void(Scene&)> builder);
    // Destroys every object that is not persistent, then builds the scene. Inside a frame it happens at
    // the frame's safe point, outside one at once. An unknown name throws std::runtime_error.
    static void loadScene(const std::string& name);
    static std::shared_ptr<AsyncOperation> loadSceneAsync(const std::string& name);
    static Scene& activeScene();

    // In the active scene, or in the parent's scene under it (keeping local values).
    // Made during a frame, it joins the frame at the safe point: start and update from the next frame.
    static GameObject& createObject(const std::string& name, GameObject* parent = nullptr);
    // Moves the object, with the hierarchy it belongs to, into the persistent scene.
    static void dontDestroyOnLoad(GameObject& obj);

    // Searches the active scene, then the persistent one, in creation order.
    static GameObject* findByName(const std::string& name, bool includeInactive = false);
    template <class T> static T* findObjectOfType(bool includeInactive = false) {
        T* found = nullptr;
        eachLoaded(includeInactive,
                   [&found](GameObject& obj) { return (found = obj.getComponent<T>()) != nullptr; });
        return found;
    }
    template <class T> static std::vector<T*> findObjectsOfType(bool includeInactive = false) {
        std::vector<T*> found;
        eachLoaded(includeInactive, [&found](GameObject& obj) {
            for (T* t : obj.getComponents<T>())
                found.push_back(t);
            return false;
        });
        return found;
    }

  private:
    // The loaded objects in search order, straight from the scenes: a search made while the menu holds
    // thousands of objects copies no list of them. Stops when visit returns true.
    template <class F> static void eachLoaded(bool includeInactive, F&& visit) {
        const Engine& engine = Engine::current();
        for (const Scene* scene : {engine.active_.get(), engine.persistent_.get()})
            for (const auto& owned : scene->objects_)
                if (!owned->isDestroyed() && (includeInactive || owned->activeInHierarchy()) && visit(*owned))
                    return;
    }
};
