#pragma once
#include <string>

#include "platform/core/Behaviour.h"

class Text;

// The player's profile screen, filled each time it is shown.
class Profile : public Behaviour {
  public:
    struct Parts {
        Text* nameTxt = nullptr;
        Text* firstDateTxt = nullptr;
        Text* levelTxt = nullptr;
        Text* expTxt = nullptr;
        Text* highestPassLevelTxt = nullptr;
        Text* totalLevelTxt = nullptr;
        Text* totalStarTxt = nullptr;
        Text* totalKillTxt = nullptr;
        Text* bestComboTxt = nullptr;
    };

    void wire(const Parts& parts) { parts_ = parts; }
    const Parts& parts() const { return parts_; }

    void onEnable() override { setUI(); }
    void setUI();
    // The last level with a best result, in difficulty, map, level order; "---" when none.
    static std::string lastPassedLevel();
    // Stars of the best results in the same order, up to the first level without one.
    static int getTotalStar();

    static constexpr int difficultyCount = 3;
    static constexpr int mapCount = 4;
    static constexpr int levelCount = 15;

  private:
    Parts parts_;
};
