#pragma once
#include <memory>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/Transform.h"

class Scene;

// A thing in a scene: a name, a tag, a transform and components. Its scene owns it; everyone else holds
// plain pointers (or a Handle when the pointer may outlive it). Make one with SceneManager::createObject.
class GameObject {
  public:
    GameObject(const GameObject&) = delete;
    GameObject& operator=(const GameObject&) = delete;
    ~GameObject();

    const std::string& name() const { return name_; }
    void setName(std::string name) { name_ = std::move(name); }
    const std::string& tag() const { return tag_; }
    void setTag(std::string tag) { tag_ = std::move(tag); }
    bool compareTag(const std::string& tag) const { return tag_ == tag; }

    void setActive(bool active);
    bool activeSelf() const { return active_; }
    // Active itself and every parent active.
    bool activeInHierarchy() const { return hierarchyActive_; }

    Transform& transform() { return transform_; }
    const Transform& transform() const { return transform_; }
    Scene& scene() const { return *scene_; }
    // Its end of frame has come: onDisable/onDestroy are running or ran.
    bool isDestroyed() const { return destroyed_; }

    // Removes the object and its children at the end of the frame (onDisable, onDestroy, then gone).
    // Until then it stays usable and keeps updating. Null and repeated calls are harmless.
    static void destroy(GameObject* obj);
    static void destroy(GameObject& obj) { destroy(&obj); }

    // Builds the component in place; awake/onEnable run at once if the object is active.
    template <class T, class... Args> T& addComponent(Args&&... args) {
        static_assert(std::is_base_of_v<Behaviour, T>, "components derive from Behaviour");
        auto owned = std::make_unique<T>(std::forward<Args>(args)...);
        T& component = *owned;
        attach(std::move(owned));
        return component;
    }

    template <class T> T* getComponent() const {
        for (const auto& c : components_)
            if (auto* found = dynamic_cast<T*>(c.get())) return found;
        return nullptr;
    }

    template <class T> std::vector<T*> getComponents() const {
        std::vector<T*> found;
        for (const auto& c : components_)
            if (auto* t = dynamic_cast<T*>(c.get())) found.push_back(t);
        return found;
    }

    // This object first, then its children depth first; inactive objects are skipped unless asked.
    template <class T> T* getComponentInChildren(bool includeInactive = false) const {
        if (!includeInactive && !activeInHierarchy()) return nullptr;
        if (T* found = getComponent<T>()) return found;
        for (const Transform* child : transform_.children())
            if (T* found = child->gameObject().getComponentInChildren<T>(includeInactive)) return found;
        return nullptr;
    }

    template <class T> std::vector<T*> getComponentsInChildren(bool includeInactive = false) const {
        std::vector<T*> found;
        collectInChildren(found, includeInactive);
        return found;
    }

    // Expires when the object is gone; what Handle watches. Made on first use: most objects are never
    // watched. Once it is being freed it hands out one that has already expired.
    std::weak_ptr<const void> lifeToken() const {
        if (!life_ && !freed_) life_ = std::make_shared<int>(0);
        return life_;
    }

  private:
    friend class Engine;
    friend class Transform;
    friend class Behaviour;

    explicit GameObject(std::string name);
    void attach(std::unique_ptr<Behaviour> component);
    // Runs the due awake/onEnable/onDisable of this object and everything under it.
    void refreshTree();
    void parentChanged();

    template <class T> void collectInChildren(std::vector<T*>& found, bool includeInactive) const {
        if (!includeInactive && !activeInHierarchy()) return;
        for (T* t : getComponents<T>())
            found.push_back(t);
        for (const Transform* child : transform_.children())
            child->gameObject().collectInChildren(found, includeInactive);
    }

    std::string name_;
    std::string tag_ = "Untagged";
    bool active_ = true;
    // active_ of this object and every ancestor; kept by refreshTree, read every frame by every walk.
    bool hierarchyActive_ = true;
    // Where the engine's list of active objects stands for this one (see Engine::listWalks).
    bool joined_ = false;       // joined the frame's objects
    bool listedActive_ = false; // in the list of active ones
    bool activeNoted_ = false;  // waits in the list of changes
    uint64_t joinOrder_ = 0;
    bool destroyQueued_ = false;
    bool destroyed_ = false;
    bool awaitingBuild_ = false; // made by a scene builder; its awake waits until the builder is done
    Scene* scene_ = nullptr;
    Transform transform_;
    std::vector<std::unique_ptr<Behaviour>> components_;
    mutable std::shared_ptr<int> life_;
    bool freed_ = false; // its destructor runs
};
