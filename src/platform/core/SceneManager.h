#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/AsyncOperation.h"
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
        for (GameObject* obj : loadedObjects(includeInactive))
            if (T* found = obj->getComponent<T>()) return found;
        return nullptr;
    }
    template <class T> static std::vector<T*> findObjectsOfType(bool includeInactive = false) {
        std::vector<T*> found;
        for (GameObject* obj : loadedObjects(includeInactive))
            for (T* t : obj->getComponents<T>())
                found.push_back(t);
        return found;
    }

  private:
    static std::vector<GameObject*> loadedObjects(bool includeInactive);
};
