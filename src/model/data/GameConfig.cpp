#include "model/data/GameConfig.h"

int GameConfig::percentRubyDropBase_;
int GameConfig::addGoldDropBase_;
int GameConfig::addExpDropBase_;
float GameConfig::soundVolume_;
float GameConfig::musicVolume_;
int GameConfig::numPlayAgainVideo_;
int GameConfig::numPlayAgainRuby_;
float GameConfig::timeOutAttack_;
int GameConfig::maxEnemiesPlaying_;
float GameConfig::difficultyNormal_;
float GameConfig::difficultyHard_;

namespace {
const bool initialised = (GameConfig::resetStatics(), true);
}

void GameConfig::resetStatics() {
    percentRubyDropBase_ = 30;
    addGoldDropBase_ = 0;
    addExpDropBase_ = 0;
    soundVolume_ = 1.0f;
    musicVolume_ = 1.0f;
    numPlayAgainVideo_ = 1;
    numPlayAgainRuby_ = 3;
    timeOutAttack_ = 2.0f;
    maxEnemiesPlaying_ = 7;
    difficultyNormal_ = 0.5f;
    difficultyHard_ = 0.7f;
}
