#pragma once
#include <optional>
#include <string>

#include "model/level/HighScoreData.h"

// The best results per level and difficulty, kept as one JSON text in the stored settings. The level map
// reads them to unlock levels; the level result writes them.
class HighScore {
  public:
    static constexpr const char* key = "highScore";
    // Written when nothing is stored: level 1-1 on easy always has a record, with no star.
    static constexpr const char* defaultText =
        "{\"listHighScore\":[{\"levelName\":\"1-1\",\"time\":0,\"numStar\":0,\"difficult\":0}]}";

    // The list as last parsed from the stored settings.
    static const HighScoreData& data() { return data_; }

    static HighScore& current();

    // The record of that level on that difficulty, if any.
    std::optional<HighScoreLevel> getRecord(const std::string& levelName, int difficult);
    // Overwrites the matching record's time and stars, or appends one; then stores the whole list.
    void setRecord(const std::string& levelName, int time, int numStar, int difficult);

  private:
    HighScore() = default;
    // The stored text is the truth (a restored backup replaces it): it is parsed again whenever it
    // differs from what was parsed last.
    void load();
    HighScoreLevel* find(const std::string& levelName, int difficult);

    std::string parsedText_;
    static HighScoreData data_;
};
