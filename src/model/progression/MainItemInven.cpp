/*
 * Prices and carries out the upgrade of an owned piece by one level, for gold or for rubies. The
 * cost and the chance of success come from the price row for the piece's rarity, at the entry for
 * its current level. An attempt checks the price, pays it, compares a random roll with the chance
 * and, on a win, raises the level, which saves the inventory, recalculates the player's stats and
 * reports progress. The payment is announced only after a win, once the transaction has closed.
 */
#include "model/progression/MainItemInven.h"

#include "model/data/Announcements.h"
#include "model/data/Records.h"
#include "model/items/MainItemsDefine.h"
#include "model/items/NItemDefine.h"
#include "model/progression/AchievementData.h"
#include "model/progression/Inventory.h"
#include "model/progression/ItemFactory.h"
#include "model/progression/MissionData.h"
#include "model/progression/PlayerData.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/store/PrefsTransaction.h"

namespace {

enum class Price { Gold, Ruby, Percent };

// The price row entry of the step from `level`; -1 when the piece, its definition or the row is missing.
int stepValue(const MainItemInven& item, Price which) {
    // The row is indexed by the level being left: entry 0 is the step from level 0 to 1, and at
    // maxLevel there is no step.
    if (item.level < 0 || item.level >= MainItemInven::maxLevel) return -1;
    const MainItem* define = item.getDefine();
    if (!define) {
        Log::error("MainItemInven: no definition for \"" + item.code + "\" (" + item.key + ")");
        return -1;
    }
    const Records::Parts* records = Records::current();
    const NItemDefine* prices = records ? records->nItemDefine : nullptr;
    const NItemDefine::CostToUpgrade* row =
        prices ? prices->getRow(static_cast<int>(define->color)) : nullptr;
    if (!row) return -1;
    const std::vector<int>& list = which == Price::Gold   ? row->gold
                                   : which == Price::Ruby ? row->ruby
                                                          : row->percent;
    const size_t i = static_cast<size_t>(item.level);
    // A row shorter than the level range gives -1 for the steps it lacks.
    return i < list.size() ? list[i] : -1;
}

// Progress counters by the slot word inside the code; rings and amulets count for nothing.
void reportUpgrade(const std::string& code) {
    const Records::Parts* records = Records::current();
    for (const char* slot : {"ARMOR", "SHOE", "GLOVER", "PANTS"}) {
        if (code.find(slot) == std::string::npos) continue;
        const std::string counter = std::string("UP-") + slot;
        if (records->missionData) records->missionData->addDone(nullptr, counter, 1);
        if (records->achievementData) records->achievementData->addDone(nullptr, counter, 1);
    }
}

void announcePayment(Announcements::Payment payment) {
    Announcements::get().paid.emit(payment);
}

} // namespace

const MainItem* MainItemInven::getDefine() const {
    const MainItemsDefine* define = ItemFactory::catalogue();
    return define ? define->getMainByCode(code) : nullptr;
}

int MainItemInven::getGoldCostUpgradeNextLevel() const {
    return stepValue(*this, Price::Gold);
}
int MainItemInven::getRubyCostUpgradeNextLevel() const {
    return stepValue(*this, Price::Ruby);
}
int MainItemInven::getPercentSuccess() const {
    return stepValue(*this, Price::Percent);
}

bool MainItemInven::canUpgradeWithGold() const {
    if (level >= maxLevel) return false;
    const int price = getGoldCostUpgradeNextLevel();
    // The test against 0 matters because a missing price is -1, which any balance would otherwise
    // cover.
    return price >= 0 && price <= Records::current()->playerData->gold();
}

bool MainItemInven::canUpgradeWithRuby() const {
    if (level >= maxLevel) return false;
    const int price = getRubyCostUpgradeNextLevel();
    return price >= 0 && price <= Records::current()->playerData->ruby();
}

// NotAllowed means nothing was charged, Failed means the price was paid and the roll lost, and a
// refusal passes on the error from the payment.
Outcome<UpgradeOutcome> MainItemInven::upgradeGold() {
    if (!canUpgradeWithGold()) return UpgradeOutcome::NotAllowed;
    const Records::Parts* records = Records::current();
    const int r = Random::range(0, 101);
    bool won = false;
    {
        // The price, the new level and its counters are stored together; a lost attempt keeps the price.
        PrefsTransaction attempt;
        if (Outcome<> paid = records->playerData->spendGold(getGoldCostUpgradeNextLevel()); !paid)
            return Outcome<UpgradeOutcome>::refused(paid.error());
        // Has to be read before raiseLevel, since the percentage depends on the current level.
        // With 40 percent a roll of 40 wins and 41 loses.
        won = r <= getPercentSuccess();
        if (won) raiseLevel();
    }
    if (!won) return UpgradeOutcome::Failed;
    announcePayment(Announcements::Payment::Gold);
    return UpgradeOutcome::Upgraded;
}

// Follows the same path as the gold upgrade, except that the roll comes after the payment, so a
// refused payment draws no random number.
Outcome<UpgradeOutcome> MainItemInven::upgradeRuby() {
    if (!canUpgradeWithRuby()) return UpgradeOutcome::NotAllowed;
    const Records::Parts* records = Records::current();
    bool won = false;
    {
        PrefsTransaction attempt;
        if (Outcome<> paid = records->playerData->spendRuby(getRubyCostUpgradeNextLevel()); !paid)
            return Outcome<UpgradeOutcome>::refused(paid.error());
        const int r = Random::range(0, 101);
        won = r <= getPercentSuccess();
        if (won) raiseLevel();
    }
    if (!won) return UpgradeOutcome::Failed;
    announcePayment(Announcements::Payment::Ruby);
    return UpgradeOutcome::Upgraded;
}

// The piece has to be the inventory's own entry, because the save writes the inventory's list and
// a raised copy would not be stored. The level goes up first so that the save includes it. Call it
// inside the attempt's transaction, which ties these writes to the payment.
void MainItemInven::raiseLevel() {
    const Records::Parts* records = Records::current();
    level += 1;
    records->inventory->save();
    records->playerData->reCalStat();
    reportUpgrade(code);
}
