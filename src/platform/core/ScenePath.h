#pragma once
#include <string>
#include <vector>

class GameObject;

// Finds an object by its scene path: the scene's name, then object names from the scene's root down,
// joined with '/'; among siblings of one name the first is plain and later ones are numbered from 2
// ("Item[2]"), as the UI scripts write them. Hidden objects count.
class ScenePath {
  public:
    // Null when the path is not in the active scene.
    static GameObject* find(const std::string& path);
    // The object among these that one path segment ("Item" or "Item[2]") names, or null.
    static GameObject* pick(const std::vector<GameObject*>& among, const std::string& segment);
};
