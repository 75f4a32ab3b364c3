/*
 * Carries out the changes to the player's currencies, experience, play totals and gift states, and
 * tells the counters and listeners about them. Gold, ruby, energy and skip all pass through
 * changeCurrency, which refuses an overdraft before it touches the balance. Experience goes
 * through addExp, which raises levels one at a time and opens growth gifts by level, while the
 * purchase total opens VIP gifts by tier. Gifts go from locked to collectable to collected, and
 * refreshIapStackGift can make a collected VIP gift collectable again. Thresholds are read from
 * the current Records, which may be absent.
 */
#include "model/progression/PlayerData.h"

#include <algorithm>

#include "model/data/Announcements.h"
#include "model/data/CounterFather.h"
#include "model/data/DatePassHelper.h"
#include "model/data/Records.h"
#include "model/data/SafeMath.h"
#include "model/events/GrownGiftDefine.h"
#include "model/items/CustomInt.h"
#include "model/progression/AchievementData.h"
#include "model/progression/PlayerDefine.h"
#include "platform/core/Log.h"
#include "platform/store/PrefsTransaction.h"

void PlayerData::announceCurrencyChanged() {
    Announcements::get().currencyChanged.emit();
}
void PlayerData::announceVipGiftsChanged() {
    Announcements::get().vipGiftsChanged.emit();
}
void PlayerData::announceGrowthGiftsChanged() {
    Announcements::get().growthGiftsChanged.emit();
}

namespace {
const std::string startArmor = "ARMOR-TITAN-WHITE|1";
const std::string startGlover = "GLOVER-TITAN-WHITE|6";
const std::string startRing = "RING-TITAN-WHITE|2";
const std::string startAmulet = "AMULET-TITAN-WHITE|3";
const std::string startPants = "PANTS-TITAN-WHITE|5";
const std::string startShoe = "SHOE-TITAN-WHITE|4";

// Null when there are no current Records or they hold no player definition; callers must test it
// before reading a table.
const PlayerDefine* playerDefine() {
    const Records::Parts* records = Records::current();
    return records != nullptr ? records->playerDefine : nullptr;
}

// CounterFather's calls are made only behind this test, so the player's data can change while no
// counter hub exists.
bool hubExists() {
    return CounterFather::current() != nullptr;
}

// Gives the lowest index in the wanted state, or -1 when there is none: for {1, 0, -1, -1} and
// state -1 the result is 2.
template <size_t N> int firstIndexOf(const std::array<int, N>& states, int state) {
    for (size_t i = 0; i < N; ++i)
        if (states[i] == state) return static_cast<int>(i);
    return -1;
}
} // namespace

// One list serves both reading and writing. The texts are the keys of the record, so their
// spelling has to stay as it is for stored values to be found again.
void PlayerData::fields(RecordFields& f) {
    f("name", name_);
    f("armorSlot", armorSlot_);
    f("gloverSlot", gloverSlot_);
    f("ringSlot", ringSlot_);
    f("amuletSlot", amuletSlot_);
    f("pantsSlot", pantsSlot_);
    f("shoeSlot", shoeSlot_);
    f("ruby", ruby_);
    f("gold", gold_);
    f("energy", energy_);
    f("skip", skip_);
    f("level", level_);
    f("hp", hp_);
    f("exp", exp_);
    f("atk", atk_);
    f("def", def_);
    f("speed", speed_);
    f("dailyGift", dailyGift_);
    f("totalIAPPurchared", totalIapPurchased_);
    f("rewardIAPStackGift", rewardIapStackGift_);
    f("rewardGrownGift", rewardGrownGift_);
    f("totalLevelPassed", totalLevelPassed_);
    f("firstDate", firstDate_);
    f("totalKillMons", totalKillMons_);
    f("bestCombo", bestCombo_);
    f("curVip", curVip_);
    f("clickedRate", clickedRate_);
    f("playCount", playCount_);
    if (f.reading()) {
        // A stored level outside 0..99 would index past the experience table, and every "level + 1"
        // would overflow at the top of int; negative experience means nothing.
        level_ = std::clamp(level_, 0, maxLevel);
        exp_ = std::max(exp_, 0);
    }
}

void PlayerData::initFirstTime() {
    // The order matters: two steps save the record and read other tables.
    name_ = "";
    armorSlot_ = startArmor;
    gloverSlot_ = startGlover;
    ringSlot_ = startRing;
    amuletSlot_ = startAmulet;
    pantsSlot_ = startPants;
    shoeSlot_ = startShoe;
    ruby_ = 100;
    gold_ = 1000;
    energy_ = 100;
    skip_ = 5;
    level_ = 0;
    // Locking comes before refreshGrownGift, which opens locked gifts only, and level_ is already
    // 0 because that step compares each gift's level with it.
    rewardGrownGift_.fill(giftLocked);
    refreshGrownGift();
    hp_ = 0;
    exp_ = 0;
    def_ = 0;
    speed_ = 0;
    dailyGift_.fill(giftLocked);
    curVip_ = -1;
    rewardIapStackGift_.fill(giftLocked);
    totalIapPurchased_ = 0.0f;
    // Adding nothing still works out curVip_ from the zero total and opens that tier's gift if a
    // threshold is 0 or less. The gift states must already be filled, or the fill would wipe that
    // out.
    addTotalIapPurchased(0.0f);
    clickedRate_ = false;
    playCount_ = 0;
    firstDate_ = DatePassHelper::getNowString(DatePassHelper::DateFormat::ddMMyyyy);
}

// ---- currencies ----

Outcome<> PlayerData::changeCurrency(Currency currency, int64_t value) {
    // Both arrays are indexed by the Currency value, so their order must follow the enum: Gold,
    // Ruby, Energy, Skip. A new currency needs a place in each, and a case in the switch below.
    static constexpr Refusal refusals[] = {Refusal::NotEnoughGold, Refusal::NotEnoughRuby,
                                           Refusal::NotEnoughEnergy, Refusal::NotEnoughSkip};
    int* balances[] = {&gold_, &ruby_, &energy_, &skip_};
    const auto index = static_cast<size_t>(currency);
    int& field = *balances[index];
    // With 50 gold, a change of -80 compares 50 with 80 and is refused before anything is written,
    // saved or announced; -50 passes and leaves 0.
    if (value < 0 && static_cast<int64_t>(field) < -value) return Outcome<>::refused(refusals[index]);
    field = addClamped(field, value);
    save();
    // The balance is already saved when the counters hear of it. Gold and ruby also raise the
    // general currency announcement, which goes out even without a hub.
    switch (currency) {
    case Currency::Gold:
        if (hubExists()) CounterFather::changeGold();
        announceCurrencyChanged();
        break;
    case Currency::Ruby:
        if (hubExists()) CounterFather::changeRuby();
        announceCurrencyChanged();
        break;
    case Currency::Energy:
        if (hubExists()) CounterFather::changeEnergy();
        break;
    case Currency::Skip:
        if (hubExists()) CounterFather::changeSkip();
        break;
    }
    return {};
}

// The price is widened before the minus sign, since the lowest int has no positive counterpart in
// int.
Outcome<> PlayerData::spendGold(int price) {
    return changeCurrency(Currency::Gold, -static_cast<int64_t>(price));
}

Outcome<> PlayerData::spendRuby(int price) {
    return changeCurrency(Currency::Ruby, -static_cast<int64_t>(price));
}

Outcome<> PlayerData::spendEnergy(int price) {
    return changeCurrency(Currency::Energy, -static_cast<int64_t>(price));
}

Outcome<> PlayerData::spendSkip(int price) {
    return changeCurrency(Currency::Skip, -static_cast<int64_t>(price));
}

namespace {
// The add functions return nothing, so this log line is the only trace of a refused negative gain.
void logUnpaid(const Outcome<>& done, int value) {
    if (!done)
        Log::error("PlayerData: a change of " + std::to_string(value) + " refused (" +
                   std::string(refusalCode(done.error())) + ")");
}
} // namespace

void PlayerData::addGold(int value) {
    logUnpaid(changeCurrency(Currency::Gold, value), value);
}

void PlayerData::addRuby(int value) {
    logUnpaid(changeCurrency(Currency::Ruby, value), value);
}

void PlayerData::addEnergy(int value) {
    logUnpaid(changeCurrency(Currency::Energy, value), value);
}

void PlayerData::addSkip(int value) {
    logUnpaid(changeCurrency(Currency::Skip, value), value);
}

void PlayerData::setName(const std::string& nameTxt) {
    name_ = nameTxt;
    save();
    if (hubExists()) CounterFather::changeName();
}

// ---- experience ----

int PlayerData::getNextLevelExp() const {
    if (level_ >= maxLevel) return -1;
    const PlayerDefine* define = playerDefine();
    if (define == nullptr) {
        Log::error("PlayerData: no player definition for the experience table");
        return -1;
    }
    // The table is asked for the level being worked towards: a player at stored level 0 is
    // measured against entry 1.
    return define->getEXP(level_ + 1);
}

// Raises one level per call and calls itself with the remainder. With 80 gathered, a threshold of
// 100 and a gain of 150, the total is 230: the level goes up and 130 is passed on. If the next
// threshold is 120, another level follows and 10 stays as experience.
void PlayerData::addExp(int value) {
    if (level_ >= maxLevel) return;
    // Summed in 64 bits, so a large gain on top of large experience cannot overflow before it is
    // compared.
    const int64_t total = static_cast<int64_t>(exp_) + value;
    const int need = getNextLevelExp();
    if (need < 0) return; // no table to measure against
    if (total < need) {
        // Not saved here: it reaches the stored settings with the record's next save.
        exp_ = addClamped(exp_, value);
    } else {
        // The new level, its achievement and gifts and the stats are stored together.
        PrefsTransaction levelUp;
        exp_ = 0;
        level_ += 1;
        if (const Records::Parts* records = Records::current();
            records != nullptr && records->achievementData)
            records->achievementData->addDone("REACH-LEVEL", 1);
        // Must follow the level change, because gifts are opened by comparing with level_. It also
        // saves the record, with the new level and experience back at 0.
        refreshGrownGift();
        // A large gain can raise several levels; what is left on reaching the top is dropped.
        addExp(static_cast<int>(std::min<int64_t>(total - need, std::numeric_limits<int>::max())));
        // Runs after the nested call has returned, so after a gain of several levels each
        // recalculation in the chain already sees the final level.
        reCalStat();
    }
    if (hubExists()) CounterFather::changePlayerStat();
}

// Gives the share of the current level as a fraction: 50 of 200 is 0.25, which getExpPercent turns
// into 25. A threshold of 0 is answered separately to avoid dividing by zero.
float PlayerData::getExpFloat() const {
    const int next = getNextLevelExp();
    if (next == 0) return 0.0f;
    return static_cast<float>(exp_) / static_cast<float>(next);
}

int PlayerData::getExpPercent() const {
    // Experience far beyond the next threshold (a stored text can say anything) stays inside int.
    const float percent = std::clamp(getExpFloat() * 100.0f, -2147483520.0f, 2147483520.0f);
    // 2147483520 is the largest float below 2^31. The top of int itself would round up to 2^31 as
    // a float, and casting that to int is undefined.
    return static_cast<int>(percent);
}

std::string PlayerData::getExpString() const {
    return CustomInt::toString(exp_) + "/" + CustomInt::toString(getNextLevelExp());
}

std::string PlayerData::getGoldString() const {
    return CustomInt::toString(gold_);
}

std::string PlayerData::getRubyString() const {
    return CustomInt::toString(ruby_);
}

// ---- play statistics ----

void PlayerData::increasePlayCount() {
    playCount_ = addClamped(playCount_, 1);
    save();
}

void PlayerData::addTotalKillMons(int value) {
    totalKillMons_ = addClamped(totalKillMons_, value);
    save();
}

void PlayerData::addTotalPassLevel(int value) {
    totalLevelPassed_ = addClamped(totalLevelPassed_, value);
    save();
}

// The record only ever rises: a value at or below the best leaves it alone, though the save
// happens either way.
void PlayerData::setBestCombo(int value) {
    if (value > bestCombo_) bestCombo_ = value;
    save();
}

bool PlayerData::canShowRate() const {
    // Zero needs its own answer because 0 % 5 is 0. The result is true at play counts 2, 5, 10, 15
    // and so on.
    if (playCount_ == 0) return false;
    if (playCount_ == 2) return true;
    return playCount_ % 5 == 0;
}

void PlayerData::markRated() {
    clickedRate_ = true;
    save();
}

// ---- daily login gift ----

void PlayerData::unlockNextGiftDay() {
    // Opens one day per call, the earliest still locked. When no day is locked nothing changes and
    // nothing is saved.
    const int next = firstIndexOf(dailyGift_, giftLocked);
    if (next == -1) return;
    dailyGift_[next] = giftCanCollect;
    save();
}

// Only sets the mark, whatever state the day was in; the gift itself is not paid here.
void PlayerData::rewardDailyGift(int id) {
    if (id < 0 || id >= dailyGiftCount) {
        Log::error("PlayerData.rewardDailyGift: no day " + std::to_string(id));
        return;
    }
    dailyGift_[id] = giftCollected;
    save();
}

int PlayerData::getCanRewardDaily() const {
    return firstIndexOf(dailyGift_, giftCanCollect);
}

// Finds the first day not yet collected, open or locked. It returns 0 both when that is the first
// day and when all days are collected, so 0 alone does not tell the two apart.
int PlayerData::getFirstLockGift() const {
    for (int i = 0; i < dailyGiftCount; ++i)
        if (dailyGift_[i] == giftCanCollect || dailyGift_[i] == giftLocked) return i;
    return 0;
}

// ---- VIP tiers ----

int PlayerData::getCurrentVip() const {
    const PlayerDefine* define = playerDefine();
    if (define == nullptr) return -1;
    const auto& points = define->iapGiftPoint;
    // Tiers beyond the gift states have no gift to open.
    const int last = std::min<int>(static_cast<int>(points.size()), vipTierCount) - 1;
    // Searching from the top finds the highest tier reached. With thresholds 5, 20 and 50 and a
    // total of 30, 50 fails and 20 fits, giving tier 1; a total of 3 gives -1.
    for (int i = last; i >= 0; --i)
        if (points[i] <= totalIapPurchased_) return i;
    return -1;
}

void PlayerData::addTotalIapPurchased(float value) {
    Log::info("addTotalIAPPurchared");
    totalIapPurchased_ += value;
    curVip_ = getCurrentVip();
    // The range test comes first because curVip_ is -1 below the first tier. Only a locked gift is
    // opened, so a further purchase within the same tier does not reopen a collected one.
    if (curVip_ >= 0 && curVip_ < vipTierCount && rewardIapStackGift_[curVip_] == giftLocked) {
        rewardIapStackGift_[curVip_] = giftCanCollect;
        announceVipGiftsChanged();
    }
    save();
}

bool PlayerData::haveRewardIAPStack() const {
    // curVip_ can come straight from the stored record, so it is checked against the tier range
    // before it is used as an index.
    return curVip_ >= 0 && curVip_ < vipTierCount && rewardIapStackGift_[curVip_] == giftCanCollect;
}

void PlayerData::setRewardIAPStackGift(int index, int value) {
    if (index < 0 || index >= vipTierCount) {
        Log::error("PlayerData.setRewardIAPStackGift: no VIP tier " + std::to_string(index));
        return;
    }
    rewardIapStackGift_[index] = value;
    save();
}

int PlayerData::getFirstLockRewardIAP() const {
    return firstIndexOf(rewardIapStackGift_, giftLocked);
}

int PlayerData::getFirstCanRewardIAP() const {
    return firstIndexOf(rewardIapStackGift_, giftCanCollect);
}

// Makes the collected gift of the player's current tier collectable again, one gift at most per
// call. With thresholds 5, 20 and 50, a total of 30 and tiers 0 and 1 collected, tier 0 is passed
// over because 30 is not below 20, and tier 1 is reopened because 30 is below 50.
void PlayerData::refreshIapStackGift() {
    const PlayerDefine* define = playerDefine();
    for (int i = 0; i < vipTierCount; ++i) {
        const bool lastTier = i == vipTierCount - 1;
        if (rewardIapStackGift_[i] != giftCollected) continue;
        if (lastTier) {
            rewardIapStackGift_[i] = giftCanCollect;
            return; // the start-up load saves right after
        }
        // A tier with no next threshold counts as the player's current one.
        const bool belowNext = define == nullptr || i + 1 >= static_cast<int>(define->iapGiftPoint.size()) ||
                               totalIapPurchased_ < define->iapGiftPoint[i + 1];
        if (belowNext) {
            rewardIapStackGift_[i] = giftCanCollect;
            return;
        }
    }
    save();
}

// ---- growth gifts ----

void PlayerData::refreshGrownGift() {
    const Records::Parts* records = Records::current();
    if (records != nullptr && records->grownGiftDefine) {
        const auto& gifts = records->grownGiftDefine->growGifts;
        // Limited by both the design table and the stored states, so a longer table cannot index
        // past rewardGrownGift_.
        const int count = std::min<int>(static_cast<int>(gifts.size()), grownGiftCount);
        for (int i = 0; i < count; ++i) {
            // Only locked gifts change, so repeated calls neither reopen collected gifts nor
            // announce an open one twice.
            if (gifts[i].level <= level_ && rewardGrownGift_[i] == giftLocked) {
                rewardGrownGift_[i] = giftCanCollect;
                announceGrowthGiftsChanged();
            }
        }
    }
    // Saved even when no gift opened or no table was found; the level-up in addExp has its new
    // level stored through this call.
    save();
}

// An id out of range simply gives false, while rewardGrownUp logs it as an error.
bool PlayerData::canRewardGrownUp(int id) const {
    return id >= 0 && id < grownGiftCount && rewardGrownGift_[id] == giftCanCollect;
}

void PlayerData::rewardGrownUp(int id) {
    if (id < 0 || id >= grownGiftCount) {
        Log::error("PlayerData.rewardGrownUp: no growth gift " + std::to_string(id));
        return;
    }
    // Collectability is not tested here; canRewardGrownUp answers that question separately.
    rewardGrownGift_[id] = giftCollected;
    announceGrowthGiftsChanged();
    save();
}
