#pragma once
#include <string>
#include <utility>
#include <vector>

#include "platform/core/Behaviour.h"

class Button;
class GameObject;
class GameResult;
class Image;
class LevelData;
class Text;

// The panel before a level: what the level gives, and its ways in — play for 10 energy, skip a level
// already won for one skip ticket, or first watch a video for a stat bonus in the next level.
class PrePlay : public Behaviour {
  public:
    static constexpr int energyCost = 10;
    // Fewer free material slots than the pickups of one level may need warn the player first.
    static constexpr int slotsNeeded = 3;
    static constexpr const char* notEnoughtStaminaText = "Not enough energy!";
    static constexpr const char* notEnoughtSkipText = "Not enough skip tickets!";
    static constexpr const char* skipUnplayedText = "Win this level once to skip it.";

    // Whether Skip can act: the level was won before at this difficulty. The button stays pressable
    // (greyed) so a press says why not.
    bool canSkip() const { return canSkip_; }

    struct Parts {
        std::vector<Image*> scrollIcons;
        std::vector<Text*> scrollNames;
        std::vector<Image*> materialIcons;
        std::vector<Text*> materialNames;
        Text* goldBonus = nullptr;
        Text* expBonus = nullptr;
        GameObject* canvasLoading = nullptr;
        Text* name = nullptr;  // the level's code, "1-1"
        Text* title = nullptr; // its name, "Village Gate"
        Text* des = nullptr;
        Button* watchVideoBtn = nullptr;
        GameObject* outSlotItems = nullptr;
        GameObject* resultCanvas = nullptr; // where a skip's result screen is made
        Button* skipButton = nullptr;
        std::vector<GameObject*> modeTitles;
        Button* playButton = nullptr;
    };

    // What the level map's builder made for it.
    void wire(Parts parts) { parts_ = std::move(parts); }
    const Parts& parts() const { return parts_; }

    // The data holder's record of the level shown; null when it has none.
    const LevelData* levelData() const { return levelData_; }
    // "PLAY", "SKIP" or empty: what the full-inventory warning interrupted.
    const std::string& checkSlotFrom() const { return checkSlotFrom_; }

    // Shown: filled for the selected level and difficulty.
    void onEnable() override;

    void init();
    void play();
    void onSkipClick(bool checkSlot);
    void onIgnore();
    void watchVideo();
    // The full-inventory warning's way to the inventory: the warning and the panel close, nothing is paid.
    void closeForInventory();

  private:
    // Pays the energy and opens the level; false (and the notice shown) when the energy is short.
    bool payEnergy();
    // The result screen a skip shows, made when first needed: most visits never skip.
    GameResult* result();
    void clear();

    Parts parts_;
    LevelData* levelData_ = nullptr;
    GameResult* gameResult_ = nullptr; // made on the first skip, under resultCanvas
    std::string checkSlotFrom_;
    bool canSkip_ = false;
};
