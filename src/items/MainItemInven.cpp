/*
 * Prices and carries out the upgrade of one equipment piece. The cost and chance getters all read
 * the same price row, picked by the colour of the piece's definition and indexed by its current
 * level. An upgrade checks the price, pays, rolls and, on a win, raises the level, which saves the
 * inventory, recalculates the player's stats and reports progress. A lost roll is reported as a
 * GameError, while an upgrade that cannot be paid for returns without one.
 */
#include "items/MainItemInven.h"

#include "ui/SoundManager.h"
#include "data/DataHolder.h"
#include "data/GameError.h"
#include "events/AchievementData.h"
#include "events/MissionData.h"
#include "items/Inventory.h"
#include "items/ItemFactory.h"
#include "items/MainItemsDefine.h"
#include "items/NItemDefine.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/store/PrefsTransaction.h"
#include "progression/PlayerData.h"

namespace {

enum class Price { Gold, Ruby, Percent };

// The price row entry of the step from `level`; -1 when the piece, its definition or the row is missing.
int stepValue(const MainItemInven& item, Price which) {
    // The entry at index `level` belongs to the step to level + 1: a piece at level 0 reads entry
    // 0 for the step to 1. At maxLevel there is no further step.
    if (item.level < 0 || item.level >= MainItemInven::maxLevel) return -1;
    const MainItem* define = item.getDefine();
    if (!define) {
        Log::error("MainItemInven: no definition for \"" + item.code + "\" (" + item.key + ")");
        return -1;
    }
    DataHolder* holder = DataHolder::Instance();
    const NItemDefine* prices = holder ? holder->nItemDefine.get() : nullptr;
    const NItemDefine::CostToUpgrade* row =
        prices ? prices->getRow(static_cast<int>(define->color)) : nullptr;
    if (!row) return -1;
    const std::vector<int>& list = which == Price::Gold   ? row->gold
                                   : which == Price::Ruby ? row->ruby
                                                          : row->percent;
    const size_t i = static_cast<size_t>(item.level);
    // A row may be shorter than maxLevel; a level past its end counts as a missing price, not as a
    // free upgrade.
    return i < list.size() ? list[i] : -1;
}

// Progress counters by the slot word inside the code; rings and amulets count for nothing.
void reportUpgrade(const std::string& code) {
    DataHolder* holder = DataHolder::Instance();
    for (const char* slot : {"ARMOR", "SHOE", "GLOVER", "PANTS"}) {
        // The search goes on after a match, so a code holding two of the words would count for
        // both. A code with "ARMOR" adds 1 to "UP-ARMOR" in the missions and in the achievements.
        if (code.find(slot) == std::string::npos) continue;
        const std::string counter = std::string("UP-") + slot;
        if (holder->missionData) holder->missionData->addDone(nullptr, counter, 1);
        if (holder->achievementData) holder->achievementData->addDone(nullptr, counter, 1);
    }
}

void playSound(const std::string& name) {
    if (auto* s = SoundManager::Instance()) s->playAudio(name);
}

} // namespace

const MainItem* MainItemInven::getDefine() const {
    const MainItemsDefine* define = ItemFactory::catalogue();
    return define ? define->getMainByCode(code) : nullptr;
}

int MainItemInven::getGoldCostUpgadeNextLevel() const {
    return stepValue(*this, Price::Gold);
}
int MainItemInven::getRubyCostUpgadeNextLevel() const {
    return stepValue(*this, Price::Ruby);
}
int MainItemInven::getPercentSuccess() const {
    return stepValue(*this, Price::Percent);
}

bool MainItemInven::canUpgradeWithGold() const {
    if (level >= maxLevel) return false;
    const int price = getGoldCostUpgadeNextLevel();
    // The -1 of a missing price must be ruled out first, since it would pass as affordable. A
    // price of 0 or more also proves that the DataHolder exists, because stepValue gives -1
    // without one.
    return price >= 0 && price <= DataHolder::Instance()->playerData->gold;
}

bool MainItemInven::canUpgradeWithRuby() const {
    if (level >= maxLevel) return false;
    const int price = getRubyCostUpgadeNextLevel();
    return price >= 0 && price <= DataHolder::Instance()->playerData->ruby;
}

void MainItemInven::upgradeGold() {
    if (!canUpgradeWithGold()) return;
    DataHolder* holder = DataHolder::Instance();
    const int r = Random::range(0, 101);
    bool won = false;
    {
        // The price, the new level and its counters are stored together; a lost attempt keeps the price.
        PrefsTransaction attempt;
        // The price and the chance both depend on `level`, so they are read before raiseLevel
        // moves on to the next step's entry.
        holder->playerData->addGold(-getGoldCostUpgadeNextLevel());
        won = r <= getPercentSuccess();
        if (won) raiseLevel();
    }
    // Thrown after the block has ended the transaction, so the exception does not pass through it.
    // The sound below is therefore heard only after a win.
    if (!won) throw GameError("FAIL");
    playSound("PayGold");
}

void MainItemInven::upgradeRuby() {
    if (!canUpgradeWithRuby()) return;
    DataHolder* holder = DataHolder::Instance();
    bool won = false;
    {
        PrefsTransaction attempt;
        holder->playerData->addRuby(-getRubyCostUpgadeNextLevel());
        const int r = Random::range(0, 101);
        won = r <= getPercentSuccess();
        if (won) raiseLevel();
    }
    if (!won) throw GameError("FAIL");
    playSound("PayRuby");
}

void MainItemInven::raiseLevel() {
    DataHolder* holder = DataHolder::Instance();
    // The level goes up before the save and the recalculation, so that both run with the new
    // value. Called inside the upgrade's transaction, which holds these writes together.
    level += 1;
    holder->inventory->save();
    holder->playerData->reCalStat();
    reportUpgrade(code);
}
