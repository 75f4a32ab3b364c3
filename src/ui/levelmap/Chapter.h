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
    // The widgets of one level button.
    struct Level {
        std::string name;
        std::array<GameObject*, 3> stars{};
        Image* prevLine = nullptr;      // the path leading to it, if any
        GameObject* selected = nullptr; // marks the next level to beat
        GameObject* locked = nullptr;
        GameObject* textLevel = nullptr;
        Button* btn = nullptr;
    };

    // chapterName is "1" or "2"; the path between open levels is light, the others dark.
    Chapter(std::string chapterName, std::string lightLineSprite, std::string darkLineSprite);

    // The next level button in play order.
    void addLevel(const Level& level) { levels_.push_back(level); }
    const std::vector<Level>& levels() const { return levels_; }
    const std::string& chapterName() const { return chapterName_; }
    const std::string& lightLineSprite() const { return lightLineSprite_; }
    const std::string& darkLineSprite() const { return darkLineSprite_; }

    // Every button's state from the best results on DataHolder::difficulty().
    void setUI() const;

  private:
    std::vector<Level> levels_;
    std::string chapterName_;
    std::string lightLineSprite_;
    std::string darkLineSprite_;
};
