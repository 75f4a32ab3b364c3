#pragma once
#include <array>
#include <string>
#include <vector>

class Button;
class GameObject;
class Image;

// One chapter of the level map: its level buttons in play order, each showing whether it is open and how
// many stars its best result has on the current difficulty.
class Chapter {
  public:
    class Level {
      public:
        std::string name;
        std::array<GameObject*, 3> stars{};
        Image* prevLine = nullptr;    // the path leading to it, if any
        GameObject* selected = nullptr; // marks the next level to beat
        GameObject* locked = nullptr;
        GameObject* textLevel = nullptr;
        Button* btn = nullptr;
    };

    std::vector<Level> levels;
    std::string chapterName; // "1" or "2"
    std::string lightLineSprite;
    std::string darkLineSprite;

    // Every button's state from the best results on DataHolder::difficulty().
    void setUI();
};
