/*
 * Starts the engine on an in-memory store, opens a level through the pilot and fills it with a
 * crowd held at steady strength. The constructor releases the enemies first, then spreads them
 * with keepBusy and lets half a second of frames pass. Hit points and places are renewed only in
 * keepBusy, so whoever steps the engine has to keep calling it.
 */
#include "BusyLevel.h"

#include <string>

#include "model/enemies/EnemiesDefine.h"
#include "model/level/LevelData.h"
#include "platform/core/GameObject.h"
#include "platform/store/MemoryPrefs.h"
#include "play/enemies/Enemy.h"
#include "play/enemies/EnemyFactory.h"
#include "play/hero/Hero.h"
#include "play/hero/PetAnimation.h"
#include "play/level/GameManager.h"
#include "play/pickups/Coin.h"
#include "play/pickups/ListCoins.h"
#include "ui/autopilot/AutoPilot.h"
#include "ui/scenes/GameScenes.h"

namespace {
// The first arena, between its two doors.
constexpr float arenaLeft = -4.5f;
constexpr float arenaRight = 21.5f;
} // namespace

BusyLevel::BusyLevel(int enemies) {
    auto store = std::make_unique<MemoryPrefs>();
    store->set("theFirstGamePlay", PrefValue::ofInt(1));
    EngineOptions options;
    options.prefs = std::move(store);
    engine_ = GameScenes::start(std::move(options), GameScenes::framesToMenu);
    AutoPilot::openLevel(2, 20, 2);
    engine_->advance(3.0f); // the opening routine
    gm_ = GameManager::current();
    gm_->startGame();
    release(enemies);
    keepBusy();
    engine_->advance(0.5f);
}

BusyLevel::~BusyLevel() {
    engine_.reset();
}

// Counts the manager's own list rather than crowd_, so a caller can detect when fewer enemies are
// in play than it asked for.
int BusyLevel::inPlay() const {
    return static_cast<int>(gm_->enemiesPlaying().size());
}

void BusyLevel::release(int count) {
    // The level's own waves first, then more of the same kinds, made the way the level makes them.
    std::vector<std::string> kinds;
    for (int turn = 1; turn <= 3; ++turn) {
        // Stops as soon as the crowd is full, leaving the rest queued; a null means this turn has
        // run out and the next one is tried.
        while (static_cast<int>(crowd_.size()) < count) {
            Enemy* queued = gm_->takeLastQueued(turn);
            if (!queued) break;
            crowd_.push_back(queued);
            kinds.push_back(queued->code());
        }
    }
    // Copies cycle through the kinds taken above: with 8 queued enemies and a count of 50, i runs
    // from 0 to 41 and i = 8 starts again at the first kind.
    for (std::size_t i = 0; static_cast<int>(crowd_.size()) < count; ++i) {
        Enemy& enemy = EnemyFactory::create(kinds[i % kinds.size()]);
        enemy.attachRun(gm_->shareRun());
        const EnemyDefine* row = gm_->listEnemies() ? gm_->listEnemies()->getEnemies(enemy.code()) : nullptr;
        enemy.joinLevel(gm_->parts().hero, false, row);
        enemy.setLevel(LevelData::playedLevel(35));
        // Stays inactive until the loop below, which activates, resets and puts in play queued and
        // made enemies alike.
        enemy.gameObject().setActive(false);
        crowd_.push_back(&enemy);
    }
    for (Enemy* enemy : crowd_) {
        enemy->gameObject().setActive(true);
        enemy->resetObjStart();
        gm_->putInPlay(*enemy);
    }
}

void BusyLevel::keepBusy() {
    const std::size_t n = crowd_.size();
    for (std::size_t i = 0; i < n; ++i) {
        Enemy* enemy = crowd_[i];
        // The half step centres each enemy in an equal share of the 26 units, so none stands on a
        // door: with n = 7 the first is near -2.64 and the last near 19.64.
        const float x =
            arenaLeft + (arenaRight - arenaLeft) * (static_cast<float>(i) + 0.5f) / static_cast<float>(n);
        enemy->gameObject().transform().setPosition({x, enemy->parts().groundY, 0.0f});
        enemy->setHp(1 << 30);
    }
    gm_->parts().hero->setHp(1 << 30);
    if (ListCoins::current())
        for (Coin* coin : ListCoins::current()->coins())
            coin->showCoin(gm_->parts().hero->transform().position() + Vec3{0, 1, 0});
    PetAnimation* pet = gm_->skillBar().parts()._petAnim;
    // A sweep already under way is left to finish rather than restarted.
    if (pet && !pet->busy()) pet->playAnimationAttack();
}
