#pragma once
#include <memory>
#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/Vec3.h"

class Coin;
class LevelRun;
class GameObject;

// The level's coins, reused as a ring: each burst takes the coins that were used longest ago.
class ListCoins : public Behaviour {
  public:
    static ListCoins* current() { return current_; }

    std::vector<Coin*> coins;
    int rd = 0; // coins in the current burst
    Coin* coin = nullptr;

    // Every coin pays into this level run.
    void attachRun(const std::shared_ptr<LevelRun>& run);

    // 2 to 4 coins thrown from pos.
    void showCoin(const Vec3& pos);

    // A coin holder with `count` coins under parent (the level scene's builder places these).
    static ListCoins& build(GameObject* parent, int count);

    void awake() override;
    void onDestroy() override;

  private:
    static ListCoins* current_;
};
