#pragma once
#include <string>

#include "platform/core/Behaviour.h"

class Text;

// The player's profile screen, filled each time it is shown.
class Profile : public Behaviour {
  public:
    Text* name_txt = nullptr;
    Text* firstDate_txt = nullptr;
    Text* level_txt = nullptr;
    Text* exp_txt = nullptr;
    Text* hightesPassLevel_txt = nullptr;
    Text* totalLevel_txt = nullptr;
    Text* totalStar_txt = nullptr;
    Text* totalKill_txt = nullptr;
    Text* bestCombo_txt = nullptr;

    void onEnable() override { setUI(); }
    void setUI();
    // The last level with a best result, in difficulty, map, level order; "---" when none.
    static std::string getLastedLevel();
    // Stars of the best results in the same order, up to the first level without one.
    static int getTotalStar();

    static constexpr int difficultyCount = 3;
    static constexpr int mapCount = 4;
    static constexpr int levelCount = 15;
};
