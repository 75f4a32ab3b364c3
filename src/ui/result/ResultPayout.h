#pragma once
#include <array>
#include <cstddef>
#include <string>
#include <vector>

class LevelRun;
class PlayerData;
class RewardTiles;

// Pays what the level brought home into the player record and the inventory, once: a level lost,
// continued and ended again pays only what was collected after the first result. Also the level-up
// reward, once per level reached. Copied to be put back when a payout's transaction fails.
class ResultPayout {
  public:
    // Gold beside the stars, by star count, paid with the result.
    static constexpr std::array<int, 4> starBonus{0, 50, 150, 500};

    // Scroll codes picked up in this level, in pickup order.
    const std::vector<std::string>& pickedScrolls() const { return pickedScrolls_; }
    void addPickedScroll(const std::string& code) { pickedScrolls_.push_back(code); }

    // The takings not paid yet, each material and scroll also shown as a tile.
    void pay(const LevelRun& run, RewardTiles& tiles);

    // The star bonus of a win; a level shows its win once, so a second call pays nothing.
    void payStarBonus(PlayerData& player, int gold);

    // The level a level-up is counted from: oldLevel, or the level last rewarded if higher.
    int levelUpFrom(int oldLevel) const;
    // The level-up reward for reaching newLevel (0-based), in its own transaction.
    void payLevelUp(PlayerData& player, int newLevel);

  private:
    std::vector<std::string> pickedScrolls_;
    int paidCoin_ = 0;
    int paidRuby_ = 0;
    std::array<int, 12> paidItems_{};
    std::size_t paidScrolls_ = 0;
    bool starBonusPaid_ = false;
    // The level the level-up reward was last paid for in this level (-1: none yet).
    int rewardedLevel_ = -1;
};
