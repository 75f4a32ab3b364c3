#pragma once
#include <array>
#include <string>

// Per-level run state shared by the level's objects; nothing of it is persisted.
class GameSave {
public:
    static int damageAtt;
    static int damageSkill2;
    static int damageSkill3;
    static int damagePet;
    static int damageRotation;
    static int minGetCoin;
    static int maxGetCoin;
    static int getCoin;
    static int getExp;
    static int getRuby;
    static bool gamePaused;
    static bool endGame;
    static int heroOneHit;
    static int heroGetOneHit;
    // Materials picked up this level, indexed by material code - 1.
    static std::array<int, 12> itemsEat;
    static std::string levelName;
    static bool isNextGame;

    static void setPrefsInt(const std::string& key, int value);
    static int getPrefsInt(const std::string& key);
    static void setPrefsStr(const std::string& key, const std::string& value);
    static std::string getPrefsStr(const std::string& key);
    static void resetItemEat();

    // Back to the values of a fresh process.
    static void resetStatics();
};
