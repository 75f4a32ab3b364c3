#pragma once
#include <memory>
#include <string>
#include <vector>

class GameObject;

// A loaded scene: owns its objects. The engine keeps two: the active one and the persistent one that
// survives loads ("DontDestroyOnLoad").
class Scene {
  public:
    explicit Scene(std::string name);
    ~Scene();
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    const std::string& name() const { return name_; }
    // Objects without a parent, in creation order.
    std::vector<GameObject*> rootObjects() const;
    // Every object, in creation order.
    std::vector<GameObject*> objects() const;

  private:
    friend class Engine;
    friend class SceneManager;
    std::string name_;
    std::vector<std::unique_ptr<GameObject>> objects_;
};
