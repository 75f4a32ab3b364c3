#pragma once
#include <vector>

#include "model/level/HighScoreLevel.h"
#include "platform/store/RecordJson.h"

// Every best result, as stored under "highScore".
struct HighScoreData {
    std::vector<HighScoreLevel> listHighScore;

    void fields(RecordFields& f) { f("listHighScore", listHighScore); }
};
