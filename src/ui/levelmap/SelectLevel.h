#pragma once
#include <array>
#include <string>
#include <utility>
#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/ui/Color.h"
#include "ui/levelmap/Chapter.h"

class Button;
class GameObject;
class Image;
class PrePlay;
class Text;

// The level map: two chapters of 20 levels shown on pages of 10, the difficulty choice, and the pre-play
// panel of the level chosen. Keeps its page and difficulty in the stored settings between visits.
class SelectLevel : public Behaviour {
  public:
    static constexpr const char* stackKey = "LAST-STACK-LEVEL-ID";
    static constexpr const char* difficultKey = "LAST-DIFFICUL";
    static constexpr int levelsPerStack = 10;
    static const std::array<std::string, 2> titles;

    struct Parts {
        PrePlay* prePlay = nullptr;
        std::vector<GameObject*> levelsStack; // the pages, two per chapter
        Button* nextBtn = nullptr;
        Button* backBtn = nullptr;
        Text* titleTxt = nullptr;
        std::vector<Chapter> chapters;
        std::vector<Color> difficultColors;
        std::vector<std::string> chapterSprites;
        Image* bgChapterImg = nullptr;
        std::array<std::string, 2> difficultSprites; // 0 the chosen look, 1 the other
        std::vector<Image*> difficultIcons;
    };

    // What the level map's builder made for it.
    void wire(Parts parts) { parts_ = std::move(parts); }
    const Parts& parts() const { return parts_; }

    // Shown: the video bonus ends, and the page and difficulty of the last visit come back.
    void onEnable() override;

    void setDifficul(int v);
    // Normal opens on a chapter once its last level is won on easy, hard once it is won on normal.
    static bool difficultyUnlocked(int chapter, int difficulty);
    void setActiveMap();
    // Level index 0..19 within the chapter of the page shown.
    void selectLevel(int level);
    void nextMap();
    void prevMap();
    void setBtn();
    void setDifficulIcon();

    // Back from a level's result asking for the next one: the map opens on the page of the selected level
    // with its pre-play panel.
    void showForNextGame();

    // The page shown, and its chapter, 1-based.
    int curLevelStack() const { return curLevelStack_; }
    int currentChapter() const { return curLevelStack_ / 2 + 1; }

  private:
    void refresh();
    int stackCount() const { return static_cast<int>(parts_.levelsStack.size()); }

    Parts parts_;
    int curLevelStack_ = 0;
};
