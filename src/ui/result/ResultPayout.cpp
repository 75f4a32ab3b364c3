/*
 * Credits a level's takings to the player and keeps running marks of what was already paid. Each
 * call of pay hands out only the difference between the run's totals and those marks, then raises
 * them.
 */
#include "ui/result/ResultPayout.h"

#include <algorithm>

#include "model/holder/DataHolder.h"
#include "model/progression/Inventory.h"
#include "model/progression/ItemFactory.h"
#include "model/progression/PlayerData.h"
#include "platform/store/PrefsTransaction.h"
#include "play/run/LevelRun.h"
#include "ui/result/LevelUpPopup.h"
#include "ui/result/RewardTiles.h"

// Returning early leaves the marks untouched, so a later call still pays the full amount.
void ResultPayout::pay(const LevelRun& run, RewardTiles& tiles) {
    DataHolder* holder = DataHolder::current();
    if (!holder || !holder->playerData() || !holder->inventory()) return;
    PlayerData& player = *holder->playerData();
    // A level lost, continued and ended again shows its result twice: only what came after the first
    // result is paid the second time.
    const int coin = std::max(0, run.earnedCoin() - paidCoin_);
    const int ruby = std::max(0, run.earnedRuby() - paidRuby_);
    // If the first result had 300 coins and the second has 420, the second pays 120.
    paidCoin_ = std::max(paidCoin_, run.earnedCoin());
    paidRuby_ = std::max(paidRuby_, run.earnedRuby());
    player.addGold(coin);
    player.addRuby(ruby);

    // paidItems_ has 12 slots, so the run may not hold more materials than that.
    for (std::size_t i = 0; i < run.materials().size(); ++i) {
        const int count = run.materials()[i] - paidItems_[i];
        if (count <= 0) continue;
        paidItems_[i] = run.materials()[i];
        ResourceItemInven item = ItemFactory::makeAResItem(static_cast<int>(i), count);
        tiles.addMaterial(item.code, count);
        holder->inventory()->pickUpAItem(item);
    }
    for (; paidScrolls_ < pickedScrolls_.size(); ++paidScrolls_) {
        const std::string& code = pickedScrolls_[paidScrolls_];
        tiles.addScroll(code);
        holder->inventory()->pickUpAItem(ItemFactory::makeAScrollItem(code));
    }
}

void ResultPayout::payStarBonus(PlayerData& player, int gold) {
    if (gold <= 0 || starBonusPaid_) return;
    starBonusPaid_ = true;
    player.addGold(gold);
}

// With nothing rewarded yet, -1 lets oldLevel win.
int ResultPayout::levelUpFrom(int oldLevel) const {
    return std::max(oldLevel, rewardedLevel_);
}

// Reaching newLevel 4 pays 700 gold and 45 ruby.
void ResultPayout::payLevelUp(PlayerData& player, int newLevel) {
    const int gold = LevelUpPopup::rewardGold(newLevel);
    const int ruby = LevelUpPopup::rewardRuby(newLevel);
    {
        PrefsTransaction reward;
        player.addGold(gold);
        player.addRuby(ruby);
    }
    rewardedLevel_ = newLevel;
}
