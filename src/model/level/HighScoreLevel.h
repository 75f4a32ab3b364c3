#pragma once
#include <string>

#include "platform/store/RecordJson.h"

// The best result of one level on one difficulty.
struct HighScoreLevel {
    std::string levelName; // "1-5": map, "-", level
    int time = 0;          // seconds left when it was won
    int numStar = 0;       // 0..3
    int difficult = 0;

    void fields(RecordFields& f) {
        f("levelName", levelName);
        f("time", time);
        f("numStar", numStar);
        f("difficult", difficult);
    }
};
