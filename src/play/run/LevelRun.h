#pragma once
#include <array>
#include <string>

class LevelHost;

// What one level in play has going: the damage of the hero's blows, whether play is paused or over, and
// what the level has paid so far. Owned by the level controller, so every level starts from a fresh one;
// the hero, enemies, pickups and the result screen are handed it when they are wired.
class LevelRun {
  public:
    static constexpr int materialKinds = 12;
    using Materials = std::array<int, materialKinds>;

    // The level in play, answering what its hero, pet and enemies ask; none once it is gone.
    LevelHost* host() const { return host_; }
    void setHost(LevelHost* host) { host_ = host; }

    // Damage of the hero's blows by kind; enemies read them by the tag of the object that hit them.
    int damageAtt() const { return damageAtt_; }
    int damageSkill2() const { return damageSkill2_; }
    int damageSkill3() const { return damageSkill3_; }
    int damagePet() const { return damagePet_; }
    int damageRotation() const { return damageRotation_; }
    void setDamageAtt(int value) { damageAtt_ = value; }
    void setDamageSkill2(int value) { damageSkill2_ = value; }
    void setDamageSkill3(int value) { damageSkill3_ = value; }
    void setDamagePet(int value) { damagePet_ = value; }
    void setDamageRotation(int value) { damageRotation_ = value; }

    // Percent chances of a heavy blow: by the hero on an enemy, and by an enemy on the hero.
    int heroOneHit() const { return heroOneHit_; }
    int heroGetOneHit() const { return heroGetOneHit_; }
    void setHeroOneHit(int percent) { heroOneHit_ = percent; }
    void setHeroGetOneHit(int percent) { heroGetOneHit_ = percent; }

    // A dropped coin is worth a value drawn from this range.
    int minGetCoin() const { return minGetCoin_; }
    int maxGetCoin() const { return maxGetCoin_; }

    // Nothing moves while paused (the opening, a broken level); nothing is collected once the level ended.
    bool gamePaused() const { return gamePaused_; }
    bool endGame() const { return endGame_; }
    void setGamePaused(bool paused) { gamePaused_ = paused; }
    void setEndGame(bool ended) { endGame_ = ended; }

    // The level's name ("1-3"); the result keeps its best time under it.
    const std::string& levelName() const { return levelName_; }
    void setLevelName(std::string name) { levelName_ = std::move(name); }

    // What the level has paid so far; adding saturates instead of wrapping.
    int earnedCoin() const { return earnedCoin_; }
    int earnedExp() const { return earnedExp_; }
    int earnedRuby() const { return earnedRuby_; }
    void setEarnedCoin(int value) { earnedCoin_ = value; }
    void setEarnedExp(int value) { earnedExp_ = value; }
    void setEarnedRuby(int value) { earnedRuby_ = value; }
    void addCoin(int value);
    void addExp(int value);
    void addRuby(int value);

    // Materials picked up, indexed by material code - 1; codes outside 1..12 are not counted.
    const Materials& materials() const { return materials_; }
    void addMaterial(int code, int count);
    void clearMaterials() { materials_.fill(0); }

  private:
    LevelHost* host_ = nullptr;
    int damageAtt_ = 80;
    int damageSkill2_ = 100;
    int damageSkill3_ = 100;
    int damagePet_ = 80;
    int damageRotation_ = 80;
    int heroOneHit_ = 15;
    int heroGetOneHit_ = 10;
    int minGetCoin_ = 1;
    int maxGetCoin_ = 10;
    bool gamePaused_ = false;
    bool endGame_ = false;
    std::string levelName_;
    int earnedCoin_ = 0;
    int earnedExp_ = 0;
    int earnedRuby_ = 0;
    Materials materials_{};
};
