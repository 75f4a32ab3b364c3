/*
 * Defines the shared tuning values and sets their numbers in one function, which serves both
 * process start and any later reset.
 */
#include "model/data/GameConfig.h"

int GameConfig::percentRubyDropBase_;
int GameConfig::addGoldDropBase_;
int GameConfig::addExpDropBase_;
int GameConfig::numPlayAgainVideo_;
int GameConfig::numPlayAgainRuby_;
float GameConfig::timeOutAttack_;
int GameConfig::maxEnemiesPlaying_;
float GameConfig::difficultyNormal_;
float GameConfig::difficultyHard_;

namespace {
// Exists for its side effect: the comma expression runs resetStatics() during static
// initialisation and then yields true.
const bool initialised = (GameConfig::resetStatics(), true);
}

void GameConfig::resetStatics() {
    percentRubyDropBase_ = 30;
    addGoldDropBase_ = 0;
    addExpDropBase_ = 0;
    numPlayAgainVideo_ = 1;
    numPlayAgainRuby_ = 3;
    timeOutAttack_ = 2.0f;
    maxEnemiesPlaying_ = 7;
    difficultyNormal_ = 0.5f;
    difficultyHard_ = 0.7f;
}
