/*
 * Fills the profile texts from the player data and from the stored level records. The two record
 * scans walk difficulty, then map, then level, but treat gaps differently: one passes over them,
 * the other stops at the first.
 */
#include "ui/menucontroller/Profile.h"

#include "model/data/SafeMath.h"
#include "model/holder/DataHolder.h"
#include "model/level/HighScore.h"
#include "model/progression/PlayerData.h"
#include "platform/ui/Text.h"

namespace {
void put(Text* text, const std::string& value) {
    if (text != nullptr) text->setText(value);
}
std::string levelName(int map, int level) {
    return std::to_string(map) + "-" + std::to_string(level);
}
} // namespace

void Profile::setUI() {
    DataHolder* holder = DataHolder::current();
    // Without player data the texts keep what they showed before.
    if (holder == nullptr || !holder->playerData()) return;
    const PlayerData& p = *holder->playerData();
    put(parts_.nameTxt, p.name());
    put(parts_.firstDateTxt, p.firstDate());
    put(parts_.levelTxt, "Lvl: " + std::to_string(p.shownLevel()));
    put(parts_.expTxt, p.getExpString());
    put(parts_.totalKillTxt, std::to_string(p.totalKillMons()));
    put(parts_.bestComboTxt, std::to_string(p.bestCombo()));
    put(parts_.totalLevelTxt, std::to_string(p.totalLevelPassed()));
    put(parts_.highestPassLevelTxt, lastPassedLevel());
    put(parts_.totalStarTxt, std::to_string(getTotalStar()));
}

// Runs through all 3 * 4 * 15 = 180 places and lets each later record replace the earlier one.
// Difficulty therefore outranks the map: with records for 4-15 on difficulty 0 and 1-1 on
// difficulty 1, the result is "1-1".
std::string Profile::lastPassedLevel() {
    std::string last = "---";
    HighScore& scores = HighScore::current();
    for (int d = 0; d < difficultyCount; ++d)
        for (int map = 1; map <= mapCount; ++map)
            for (int level = 1; level <= levelCount; ++level)
                if (scores.getRecord(levelName(map, level), d)) last = levelName(map, level);
    return last;
}

int Profile::getTotalStar() {
    int total = 0;
    HighScore& scores = HighScore::current();
    for (int d = 0; d < difficultyCount; ++d)
        for (int map = 1; map <= mapCount; ++map)
            for (int level = 1; level <= levelCount; ++level) {
                const auto record = scores.getRecord(levelName(map, level), d);
                // The first gap ends the whole sum, not just its map: 3 stars on 1-1, 2 on 1-2 and
                // no record for 1-3 give 5, whatever comes later.
                if (!record) return total;
                total = addClamped(total, record->numStar);
            }
    return total;
}
