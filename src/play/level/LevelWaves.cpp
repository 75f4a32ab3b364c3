/*
 * Carries a level's enemies from data to field to pool. prepare fills the turn and boss lists with
 * inactive enemies; releaseEnemy moves one from a waiting list to enemiesPlaying_; returnTo
 * empties the lists into the pool. Two paths call for releases: the activeEnemy chain spends
 * num_1s_ and num_2s_ on a timer, while refill, asked after a kill, spends num_die_ and
 * num_dieAll_ or starts the bosses. A turn needs beginTurn, countTurn, then sendAfter; a kill
 * needs removeFromPlay before turnCleared or refill, since both look at enemiesPlaying_.
 */
#include "play/level/LevelWaves.h"

#include <algorithm>
#include <exception>

#include "model/data/GameConfig.h"
#include "model/enemies/EnemiesDefine.h"
#include "model/level/LevelData.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "play/enemies/EnemiesPooling.h"
#include "play/enemies/Enemy.h"
#include "play/enemies/EnemyFactory.h"
#include "play/hero/Hero.h"
#include "play/level/GameManager.h"

void LevelWaves::reset() {
    numGame_ = 0;
    hadBoss_ = false;
}

void LevelWaves::prepare(const LevelData& data) {
    prepareTriples(data.turn1, enemiesTurn1_, false);
    prepareTriples(data.turn2, enemiesTurn2_, false);
    prepareTriples(data.turn3, enemiesTurn3_, false);

    if (data.boss.size() >= 2) {
        hadBoss_ = true;
        prepareTriples(data.boss, listBoss_, true);
    } else {
        hadBoss_ = false;
    }

    chooseCarriers(data);
}

// Each triple yields count separate enemies. A kind that cannot be made is skipped, so a list may
// end up shorter than the data says but holds no null.
void LevelWaves::prepareTriples(const std::vector<std::string>& list, std::vector<Enemy*>& into, bool boss) {
    for (const LevelData::EnemyTriple& t : LevelData::triples(list)) {
        for (int i = 0; i < t.count; ++i) {
            if (Enemy* e = prepareEnemy(t.code, t.level, boss)) into.push_back(e);
        }
    }
}

Enemy* LevelWaves::prepareEnemy(const std::string& code, int storedLevel, bool boss) {
    Enemy* enemy = nullptr;
    EnemiesPooling* pool = EnemiesPooling::current();
    if (pool) {
        enemy = pool->getEnemy(code);
        // Taken out at once, because the next enemy of the same triple asks the pool for the same
        // code.
        if (enemy) pool->removeObj(enemy);
    }
    if (!enemy) {
        try {
            enemy = &EnemyFactory::create(code);
        } catch (const std::exception& e) {
            Log::error("enemy kind " + code + ": " + e.what());
            return nullptr;
        }
    }
    if (!enemy) return nullptr;
    enemy->attachRun(level_.shareRun());
    const EnemiesDefine* table = level_.listEnemies();
    const EnemyDefine* row = table ? table->getEnemies(code) : nullptr;
    enemy->joinLevel(level_.parts().hero, boss, row);
    enemy->setLevel(LevelData::playedLevel(storedLevel));
    // Waits hidden until releaseEnemy activates it.
    enemy->gameObject().setActive(false);
    return enemy;
}

void LevelWaves::chooseCarriers(const LevelData& data) {
    // The scroll goes to one enemy of a turn that has any (a level may leave its third turn empty).
    std::vector<std::vector<Enemy*>*> turns;
    for (auto* list : {&enemiesTurn1_, &enemiesTurn2_, &enemiesTurn3_})
        if (!list->empty()) turns.push_back(list);
    if (!turns.empty()) {
        const int turn = Random::range(0, static_cast<int>(turns.size()));
        // The copy holds the same pointers, so the enemy marked here is the one waiting in the
        // turn's list.
        listEnemiesSave_ = *turns[turn];
        const int carrier = Random::range(0, static_cast<int>(listEnemiesSave_.size()));
        listEnemiesSave_[carrier]->carryItem();
    }

    const std::pair<std::vector<Enemy*>*, const std::vector<int>*> materials[] = {
        {&enemiesTurn1_, &data.materialTurn1},
        {&enemiesTurn2_, &data.materialTurn2},
        {&enemiesTurn3_, &data.materialTurn3}};
    for (const auto& [list, pairs] : materials) {
        if (list->empty()) continue;
        std::vector<int> candidates;
        for (int i = 0; i < static_cast<int>(list->size()); ++i)
            candidates.push_back(i);
        for (const LevelData::MaterialPair& pair : LevelData::pairs(*pairs)) {
            const int k = Random::range(0, static_cast<int>(candidates.size()));
            Enemy* carrier = (*list)[candidates[k]];
            carrier->carryMaterial(pair.code, pair.count);
            // Carriers are drawn without repeats until one candidate remains, which then takes
            // what is left: with two enemies and three pairs, one gets the first pair and the
            // other gets the second and third.
            if (candidates.size() > 1) candidates.erase(candidates.begin() + k);
        }
    }
}

std::vector<Enemy*>* LevelWaves::turnList(int turn) {
    switch (turn) {
    case 1:
        return &enemiesTurn1_;
    case 2:
        return &enemiesTurn2_;
    case 3:
        return &enemiesTurn3_;
    default:
        return nullptr;
    }
}

const std::vector<Enemy*>* LevelWaves::turnList(int turn) const {
    return const_cast<LevelWaves*>(this)->turnList(turn);
}

Enemy* LevelWaves::takeLastQueued(int turn) {
    std::vector<Enemy*>* list = turnList(turn);
    if (!list || list->empty()) return nullptr;
    Enemy* last = list->back();
    list->pop_back();
    return last;
}

void LevelWaves::releaseEnemy(std::vector<Enemy*>& list) {
    const GameManager::Parts& parts = level_.parts();
    GameObject* door = Random::range(0, 2) == 0 ? parts.doorLeft : parts.doorRight;
    const int index = Random::range(0, static_cast<int>(list.size()));
    Enemy* enemy = list[index];
    const float x = door ? door->transform().position().x : 0.0f;
    enemy->gameObject().transform().setPosition({x, enemy->parts().groundY, 0.0f});
    enemy->gameObject().setActive(true);
    enemy->resetObjStart();
    enemiesPlaying_.push_back(enemy);
    list.erase(list.begin() + index);
}

// Splits n into four shares that add up to n. For 10: num_1s_ is 5, num_2s_ is 5 * 0.35 = 1.75 cut
// to 1, num_die_ copies that 1, and num_dieAll_ takes the remaining 3.
void LevelWaves::setWaveCounters(int n) {
    num_1s_ = n / 2;
    num_2s_ = static_cast<int>((n - num_1s_) * 0.35);
    num_die_ = num_2s_;
    num_dieAll_ = n - num_1s_ - num_2s_ - num_die_;
}

// Needs numGame_ between 1 and 3, so beginTurn comes first; otherwise turnList gives null.
void LevelWaves::countTurn() {
    setWaveCounters(static_cast<int>(turnList(numGame_)->size()));
}

void LevelWaves::sendAfter(float delay) {
    level_.startRoutine(activeEnemy(delay));
}

void LevelWaves::resumeSending() {
    const bool enemiesLeft = !enemiesTurn1_.empty() || !enemiesTurn2_.empty() || !enemiesTurn3_.empty();
    if (enemiesLeft && (num_1s_ > 0 || num_2s_ > 0)) sendAfter(1.0f);
}

// Releases at most one enemy, then starts at most one successor, so a chain never branches. It
// ends when the game is over at its start, the turn's list is empty, or both counters are spent.
Routine LevelWaves::activeEnemy(float time) {
    if (level_.run().endGame()) co_return;
    co_await WaitForSeconds{time};
    std::vector<Enemy*>* list = turnList(numGame_);
    if (!list || list->empty()) co_return;
    // On a full field nobody enters and no counter drops, so the same send is tried again after
    // the usual gap.
    if (static_cast<int>(enemiesPlaying_.size()) < GameConfig::maxEnemiesPlaying()) {
        releaseEnemy(*list);
        if (num_1s_ > 0)
            --num_1s_;
        else
            --num_2s_;
    }
    if (num_1s_ > 0)
        sendAfter(1.0f);
    else if (num_2s_ > 0)
        sendAfter(3.0f);
}

void LevelWaves::removeFromPlay(Enemy* dead) {
    enemiesPlaying_.erase(std::remove(enemiesPlaying_.begin(), enemiesPlaying_.end(), dead),
                          enemiesPlaying_.end());
}

// The turn number is compared too, since a later turn with no enemies has an empty list from the
// beginning.
bool LevelWaves::turnCleared(int turn) const {
    const std::vector<Enemy*>* list = turnList(turn);
    return list && list->empty() && enemiesPlaying_.empty() && numGame_ == turn;
}

void LevelWaves::refill() {
    std::vector<Enemy*>* list = turnList(numGame_);
    if (!list) return;
    if (enemiesPlaying_.empty()) {
        int released = 0;
        // The held-back group enters together without the field limit, and its counter drops to 0
        // even if the list ran out, so it is tried once per turn.
        if (num_dieAll_ > 0) {
            for (int i = 0; i < num_dieAll_ && !list->empty(); ++i, ++released)
                releaseEnemy(*list);
            num_dieAll_ = 0;
        }
        // Replacements enter only on a death with others still in play. A field cleared faster than that,
        // once the spawner has nothing left to send, lets them in together, or the turn could never end.
        if (released == 0 && num_1s_ <= 0 && num_2s_ <= 0) {
            for (; num_die_ > 0 && !list->empty(); --num_die_, ++released)
                releaseEnemy(*list);
        }
        // Only a release that found its list empty lets the bosses come, so the level cannot stall.
        if (released > 0) return;
        if (numGame_ == 3 && hadBoss_ && enemiesTurn3_.empty() && !listBoss_.empty()) bossPhaseStep();
        return;
    }
    if (num_die_ >= 1 && static_cast<int>(enemiesPlaying_.size()) < GameConfig::maxEnemiesPlaying() &&
        !list->empty()) {
        releaseEnemy(*list);
        --num_die_;
    }
}

// i rises while the list shrinks: with five waiting it meets sizes 5, 4 and 3 and stops at 2, so
// three enter, and later calls send one and one. The warning shows at each call.
void LevelWaves::bossPhaseStep() {
    level_.startRoutine(warningControl());
    if (!level_.isHeroDyingOut()) level_.playMusic(level_.parts()._audioBossComing);
    // Half of those waiting, rounded up; the rest come when the field is empty again.
    for (size_t i = 0; i < listBoss_.size(); ++i)
        releaseEnemy(listBoss_);
}

Routine LevelWaves::warningControl() {
    if (GameObject* warning = level_.parts().warningBoss) warning->setActive(true);
    co_await WaitForSeconds{3.0f};
    if (GameObject* warning = level_.parts().warningBoss) warning->setActive(false);
}

void LevelWaves::returnTo(EnemiesPooling& pool) {
    for (auto* list : {&enemiesPlaying_, &enemiesTurn1_, &enemiesTurn2_, &enemiesTurn3_, &listBoss_}) {
        for (Enemy* e : *list) {
            pool.addObj(e);
            e->gameObject().setActive(false);
        }
        list->clear();
    }
}
