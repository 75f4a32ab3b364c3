/*
 * Keeps the run state in plain statics that any code may read and write directly, with one
 * function that sets their starting values. The prefs helpers are separate: they pass straight
 * through to PlayerPrefs and touch none of that state.
 */
#include "model/data/GameSave.h"

#include "platform/store/PlayerPrefs.h"

int GameSave::damageAtt;
int GameSave::damageSkill2;
int GameSave::damageSkill3;
int GameSave::damagePet;
int GameSave::damageRotation;
int GameSave::minGetCoin;
int GameSave::maxGetCoin;
int GameSave::getCoin;
int GameSave::getExp;
int GameSave::getRuby;
bool GameSave::gamePaused;
bool GameSave::endGame;
int GameSave::heroOneHit;
int GameSave::heroGetOneHit;
std::array<int, 12> GameSave::itemsEat;
std::string GameSave::levelName;
bool GameSave::isNextGame;

namespace {
const bool initialised = (GameSave::resetStatics(), true);
}

// A field added to the class needs a line here too, or it carries its last value through a reset.
void GameSave::resetStatics() {
    damageAtt = 80;
    damageSkill2 = 100;
    damageSkill3 = 100;
    damagePet = 80;
    damageRotation = 80;
    minGetCoin = 1;
    maxGetCoin = 10;
    getCoin = 0;
    getExp = 0;
    getRuby = 0;
    gamePaused = false;
    endGame = false;
    heroOneHit = 15;
    heroGetOneHit = 10;
    itemsEat.fill(0);
    levelName.clear();
    isNextGame = false;
}

void GameSave::setPrefsInt(const std::string& key, int value) { PlayerPrefs::setInt(key, value); }
// A key that was never stored reads as 0, the same as a stored 0.
int GameSave::getPrefsInt(const std::string& key) { return PlayerPrefs::getInt(key, 0); }
void GameSave::setPrefsStr(const std::string& key, const std::string& value) { PlayerPrefs::setString(key, value); }
std::string GameSave::getPrefsStr(const std::string& key) { return PlayerPrefs::getString(key, ""); }
// Clears the pickups alone; getCoin, getExp and getRuby keep their counts.
void GameSave::resetItemEat() { itemsEat.fill(0); }
