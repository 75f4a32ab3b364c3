#include "model/data/GameConfig.h"

int GameConfig::percentRubyDropBase;
int GameConfig::addGoldDropBase;
int GameConfig::addExpDropBase;
int GameConfig::numPlayAgain_video;
int GameConfig::numPlayAgain_ruby;
float GameConfig::timeOutAttack;
int GameConfig::maxEnemiesPlaying;
float GameConfig::difficultNormal;
float GameConfig::difficultHard;

namespace {
const bool initialised = (GameConfig::resetStatics(), true);
}

void GameConfig::resetStatics() {
    percentRubyDropBase = 30;
    addGoldDropBase = 0;
    addExpDropBase = 0;
    numPlayAgain_video = 1;
    numPlayAgain_ruby = 3;
    timeOutAttack = 2.0f;
    maxEnemiesPlaying = 7;
    difficultNormal = 0.5f;
    difficultHard = 0.7f;
}
