#pragma once
#include <memory>
#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/Current.h"
#include "platform/core/Vec3.h"

class Coin;
class LevelRun;
class GameObject;

// The level's coins, reused as a ring: each burst takes the coins that were used longest ago.
class ListCoins : public Behaviour {
  public:
    static ListCoins* current() { return current_.get(); }

    // The ring, the coin used longest ago first.
    const std::vector<Coin*>& coins() const { return coins_; }
    // Coins in the last burst.
    int burstSize() const { return burstSize_; }

    // Every coin pays into this level run.
    void attachRun(const std::shared_ptr<LevelRun>& run);

    // 2 to 4 coins thrown from pos.
    void showCoin(const Vec3& pos);

    // A coin holder with `count` coins under parent (the level scene's builder places these).
    static ListCoins& build(GameObject* parent, int count);

    void awake() override;
    void onDestroy() override;

  private:
    static Current<ListCoins> current_;
    std::vector<Coin*> coins_;
    int burstSize_ = 0;
};
