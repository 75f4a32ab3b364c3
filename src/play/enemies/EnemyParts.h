#pragma once
#include <map>
#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "platform/core/Vec3.h"

class AudioClip;
class GameObject;

// What a kind resource built for one enemy, for the class to pick its own parts from. Asking for a part
// the resource does not have is a ContentError naming the file and the member.
class EnemyParts {
  public:
    EnemyParts(std::string source, const nlohmann::ordered_json& content, GameObject& root,
               GameObject& figure);

    const std::string& source() const { return source_; }
    // A hit box made from "boxes".<name>.
    GameObject* box(const std::string& name) const;
    void addBox(const std::string& name, GameObject* box) { boxes_[name] = box; }
    bool hasBox(const std::string& name) const { return boxes_.count(name) != 0; }
    // A clip named by "sounds".<name>.
    std::shared_ptr<const AudioClip> sound(const std::string& name) const;
    // "points".<name> as [x, y].
    Vec3 point(const std::string& name) const;

    // Reads a whole member; none when absent.
    const nlohmann::ordered_json* find(const std::string& name) const;

    GameObject* root() const { return root_; }     // the enemy's object
    GameObject* figure() const { return figure_; } // the figure object (animation, facing, hit boxes)

  private:
    GameObject* root_ = nullptr;
    GameObject* figure_ = nullptr;
    std::map<std::string, GameObject*> boxes_;
    std::string member(const std::string& group, const std::string& name) const;
    std::string source_;
    const nlohmann::ordered_json& content_;
};
