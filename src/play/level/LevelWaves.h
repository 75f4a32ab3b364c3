#pragma once
#include <string>
#include <vector>

#include "platform/core/Routine.h"

class Enemy;
class EnemiesPooling;
class GameManager;
class LevelData;

// The level's three turns and their waves: the enemies each turn still has to send, those in play, the
// spawning (one by one every 1 s, then every 3 s, some kept back to replace deaths, the rest together once
// the field is clear) and the boss phase with its warning. Owned by the level controller, which starts the
// turns, reports the kills and ends the level; its routines run on the controller.
class LevelWaves {
  public:
    explicit LevelWaves(GameManager& level) : level_(level) {}

    // Before the level data is read: no turn yet, no boss.
    void reset();
    // Readies the turns' enemies and the bosses, and picks the scroll and material carriers.
    void prepare(const LevelData& data);

    // Current turn: 0 before the first turn starts, then 1, 2, 3.
    int numGame() const { return numGame_; }
    void beginTurn() { ++numGame_; }
    // Counts the current turn's enemies into the spawning counters.
    void countTurn();
    // Starts sending the current turn's enemies after the delay.
    void sendAfter(float delay);
    // A continued level sends the rest of the current turn, if any was still coming.
    void resumeSending();

    const std::vector<Enemy*>& enemiesTurn1() const { return enemiesTurn1_; }
    const std::vector<Enemy*>& enemiesTurn2() const { return enemiesTurn2_; }
    const std::vector<Enemy*>& enemiesTurn3() const { return enemiesTurn3_; }
    const std::vector<Enemy*>& enemiesPlaying() const { return enemiesPlaying_; }
    const std::vector<Enemy*>& listBoss() const { return listBoss_; }
    bool hadBoss() const { return hadBoss_; }
    int num_1s() const { return num_1s_; }
    int num_2s() const { return num_2s_; }
    int num_die() const { return num_die_; }
    int num_dieAll() const { return num_dieAll_; }

    void putInPlay(Enemy& enemy) { enemiesPlaying_.push_back(&enemy); }
    // Takes the last enemy waiting in a turn (1 to 3) out of it; null when none is left.
    Enemy* takeLastQueued(int turn);

    // --- A kill, in the order the controller asks
    void removeFromPlay(Enemy* dead);
    // The turn is the current one and nothing of it is waiting or in play.
    bool turnCleared(int turn) const;
    // Nothing waits after the second turn: no third-turn enemy and no boss.
    bool nothingAfterTurn2() const { return enemiesTurn3_.empty() && listBoss_.empty(); }
    // The third turn and the bosses are all gone.
    bool levelCleared() const { return turnCleared(3) && listBoss_.empty(); }
    // Sends the replacements a death or an empty field calls for, or the bosses.
    void refill();

    // Leaving: every enemy of the level goes back to the pool.
    void returnTo(EnemiesPooling& pool);

  private:
    Routine activeEnemy(float time);
    Routine warningControl();
    // One enemy of a kind, from the pool or newly made; null when it cannot be made.
    Enemy* prepareEnemy(const std::string& code, int storedLevel, bool boss);
    void prepareTriples(const std::vector<std::string>& list, std::vector<Enemy*>& into, bool boss);
    void chooseCarriers(const LevelData& data);
    // Door, place, activate, into play; the list must not be empty.
    void releaseEnemy(std::vector<Enemy*>& list);
    std::vector<Enemy*>* turnList(int turn);
    const std::vector<Enemy*>* turnList(int turn) const;
    void bossPhaseStep();
    void setWaveCounters(int enemies);

    GameManager& level_;
    int numGame_ = 0;
    std::vector<Enemy*> listEnemiesSave_;
    std::vector<Enemy*> listBoss_;
    bool hadBoss_ = false;
    int num_1s_ = 0;
    int num_2s_ = 0;
    int num_die_ = 0;
    int num_dieAll_ = 0;
    std::vector<Enemy*> enemiesTurn1_;
    std::vector<Enemy*> enemiesTurn2_;
    std::vector<Enemy*> enemiesTurn3_;
    std::vector<Enemy*> enemiesPlaying_;
};
