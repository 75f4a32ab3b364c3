#pragma once
#include <functional>
#include <map>
#include <string>

class Enemy;
class GameObject;

// Makes enemy objects from their kind resource "enemies/<code>" (assets/enemies/<code>.json): the class
// named there (Enemies or a boss class), its figure, distances, ground height, reactions, sounds and hit
// boxes. New enemies are inactive and persistent (they live in the pool between levels).
class EnemyFactory {
  public:
    // Adds the class's component to the enemy's root object.
    using ClassBuilder = std::function<Enemy&(GameObject& root)>;

    // The enemy of that kind, built inactive and kept across scene loads. ContentError naming the file and
    // the member when the resource is missing or broken, or names an unknown class.
    static Enemy& create(const std::string& code);
    // The same, returning the enemy's object.
    static GameObject& createObject(const std::string& code);
    // Reads and checks a kind resource (content checks): builds one enemy of it and lets it go, once
    // per process for the same file text.
    static void validate(const std::string& code);

    static bool hasClass(const std::string& className);
    // The classes known by name; each boss class registers here.
    static const std::map<std::string, ClassBuilder>& classes();
};
