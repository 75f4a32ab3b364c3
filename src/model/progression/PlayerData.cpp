#include "model/progression/PlayerData.h"

#include <algorithm>

#include "model/data/Records.h"
#include "model/data/DatePassHelper.h"
#include "model/data/SafeMath.h"
#include "model/progression/AchievementData.h"
#include "model/events/GrownGiftDefine.h"
#include "model/items/CustomInt.h"
#include "model/data/CounterFather.h"
#include "platform/core/Log.h"
#include "platform/store/PrefsTransaction.h"
#include "model/progression/PlayerDefine.h"
#include "model/data/Announcements.h"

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

const PlayerDefine* playerDefine() {
    const Records::Parts* records = Records::current();
    return records != nullptr ? records->playerDefine : nullptr;
}

bool hubExists() {
    return CounterFather::current() != nullptr;
}

template <size_t N> int firstIndexOf(const std::array<int, N>& states, int state) {
    for (size_t i = 0; i < N; ++i)
        if (states[i] == state) return static_cast<int>(i);
    return -1;
}
} // namespace

void PlayerData::fields(RecordFields& f) {
    f("name", name);
    f("armorSlot", armorSlot);
    f("gloverSlot", gloverSlot);
    f("ringSlot", ringSlot);
    f("amuletSlot", amuletSlot);
    f("pantsSlot", pantsSlot);
    f("shoeSlot", shoeSlot);
    f("ruby", ruby);
    f("gold", gold);
    f("energy", energy);
    f("skip", skip);
    f("level", level);
    f("hp", hp);
    f("exp", exp);
    f("atk", atk);
    f("def", def);
    f("speed", speed);
    f("dailyGift", dailyGift);
    f("totalIAPPurchared", totalIAPPurchared);
    f("rewardIAPStackGift", rewardIAPStackGift);
    f("rewardGrownGift", rewardGrownGift);
    f("totalLevelPassed", totalLevelPassed);
    f("firstDate", firstDate);
    f("totalKillMons", totalKillMons);
    f("bestCombo", bestCombo);
    f("curVip", curVip);
    f("clickedRate", clickedRate);
    f("playCount", playCount);
    if (f.reading()) {
        // A stored level outside 0..99 would index past the experience table, and every "level + 1"
        // would overflow at the top of int; negative experience means nothing.
        level = std::clamp(level, 0, maxLevel);
        exp = std::max(exp, 0);
    }
}

void PlayerData::initFirstTime() {
    // The order matters: two steps save the record and read other tables.
    name = "";
    armorSlot = startArmor;
    gloverSlot = startGlover;
    ringSlot = startRing;
    amuletSlot = startAmulet;
    pantsSlot = startPants;
    shoeSlot = startShoe;
    ruby = 100;
    gold = 1000;
    energy = 100;
    skip = 5;
    level = 0;
    rewardGrownGift.fill(giftLocked);
    refreshGrownGift();
    hp = 0;
    exp = 0;
    def = 0;
    speed = 0;
    dailyGift.fill(giftLocked);
    curVip = -1;
    rewardIAPStackGift.fill(giftLocked);
    totalIAPPurchared = 0.0f;
    addTotalIAPPurchared(0.0f);
    clickedRate = false;
    playCount = 0;
    firstDate = DatePassHelper::getNowString(DatePassHelper::DateFormat::ddMMyyyy);
}

// ---- currencies ----

Outcome<> PlayerData::changeCurrency(Currency currency, int64_t value) {
    static constexpr Refusal refusals[] = {Refusal::NotEnoughGold, Refusal::NotEnoughRuby, Refusal::NotEnoughEnergy,
                                           Refusal::NotEnoughSkip};
    int* balances[] = {&gold, &ruby, &energy, &skip};
    const auto index = static_cast<size_t>(currency);
    int& field = *balances[index];
    if (value < 0 && static_cast<int64_t>(field) < -value) return Outcome<>::refused(refusals[index]);
    field = addClamped(field, value);
    save();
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

Outcome<> PlayerData::spendGold(int price) { return changeCurrency(Currency::Gold, -static_cast<int64_t>(price)); }

Outcome<> PlayerData::spendRuby(int price) { return changeCurrency(Currency::Ruby, -static_cast<int64_t>(price)); }

Outcome<> PlayerData::spendEnergy(int price) {
    return changeCurrency(Currency::Energy, -static_cast<int64_t>(price));
}

Outcome<> PlayerData::spendSkip(int price) { return changeCurrency(Currency::Skip, -static_cast<int64_t>(price)); }

namespace {
void logUnpaid(const Outcome<>& done, int value) {
    if (!done)
        Log::error("PlayerData: a change of " + std::to_string(value) + " refused (" +
                   std::string(refusalCode(done.error())) + ")");
}
} // namespace

void PlayerData::addGold(int value) { logUnpaid(changeCurrency(Currency::Gold, value), value); }

void PlayerData::addRuby(int value) { logUnpaid(changeCurrency(Currency::Ruby, value), value); }

void PlayerData::addEnergy(int value) { logUnpaid(changeCurrency(Currency::Energy, value), value); }

void PlayerData::addSkip(int value) { logUnpaid(changeCurrency(Currency::Skip, value), value); }

void PlayerData::setName(const std::string& nameTxt) {
    name = nameTxt;
    save();
    if (hubExists()) CounterFather::changeName();
}

// ---- experience ----

int PlayerData::getNextLevelExp() const {
    if (level >= maxLevel) return -1;
    const PlayerDefine* define = playerDefine();
    if (define == nullptr) {
        Log::error("PlayerData: no player definition for the experience table");
        return -1;
    }
    return define->getEXP(level + 1);
}

void PlayerData::addExp(int value) {
    if (level >= maxLevel) return;
    const int64_t total = static_cast<int64_t>(exp) + value;
    const int need = getNextLevelExp();
    if (need < 0) return; // no table to measure against
    if (total < need) {
        // Not saved here: it reaches the stored settings with the record's next save.
        exp = addClamped(exp, value);
    } else {
        // The new level, its achievement and gifts and the stats are stored together.
        PrefsTransaction levelUp;
        exp = 0;
        level += 1;
        if (const Records::Parts* records = Records::current(); records != nullptr && records->achievementData)
            records->achievementData->addDone("REACH-LEVEL", 1);
        refreshGrownGift();
        // A large gain can raise several levels; what is left on reaching the top is dropped.
        addExp(static_cast<int>(std::min<int64_t>(total - need, std::numeric_limits<int>::max())));
        reCalStat();
    }
    if (hubExists()) CounterFather::changePlayerStat();
}

float PlayerData::getExpFloat() const {
    const int next = getNextLevelExp();
    if (next == 0) return 0.0f;
    return static_cast<float>(exp) / static_cast<float>(next);
}

int PlayerData::getExpPercent() const {
    // Experience far beyond the next threshold (a stored text can say anything) stays inside int.
    const float percent = std::clamp(getExpFloat() * 100.0f, -2147483520.0f, 2147483520.0f);
    return static_cast<int>(percent);
}

std::string PlayerData::getExpString() const {
    return CustomInt::toString(exp) + "/" + CustomInt::toString(getNextLevelExp());
}

std::string PlayerData::getGoldString() const {
    return CustomInt::toString(gold);
}

std::string PlayerData::getRubyString() const {
    return CustomInt::toString(ruby);
}

// ---- play statistics ----

void PlayerData::increaPlayCount() {
    playCount = addClamped(playCount, 1);
    save();
}

void PlayerData::addTotalKillMons(int value) {
    totalKillMons = addClamped(totalKillMons, value);
    save();
}

void PlayerData::addTotalPassLevel(int value) {
    totalLevelPassed = addClamped(totalLevelPassed, value);
    save();
}

void PlayerData::setBestCombo(int value) {
    if (value > bestCombo) bestCombo = value;
    save();
}

bool PlayerData::canShowRate() const {
    if (playCount == 0) return false;
    if (playCount == 2) return true;
    return playCount % 5 == 0;
}

// ---- daily login gift ----

void PlayerData::unlockNextGiftDay() {
    const int next = firstIndexOf(dailyGift, giftLocked);
    if (next == -1) return;
    dailyGift[next] = giftCanCollect;
    save();
}

void PlayerData::rewardDailyGift(int id) {
    if (id < 0 || id >= dailyGiftCount) {
        Log::error("PlayerData.rewardDailyGift: no day " + std::to_string(id));
        return;
    }
    dailyGift[id] = giftCollected;
    save();
}

int PlayerData::getCanRewarDaily() const {
    return firstIndexOf(dailyGift, giftCanCollect);
}

int PlayerData::getFirstLockGift() const {
    for (int i = 0; i < dailyGiftCount; ++i)
        if (dailyGift[i] == giftCanCollect || dailyGift[i] == giftLocked) return i;
    return 0;
}

// ---- VIP tiers ----

int PlayerData::getCurrentVip() const {
    const PlayerDefine* define = playerDefine();
    if (define == nullptr) return -1;
    const auto& points = define->iapGiftPoint;
    // Tiers beyond the gift states have no gift to open.
    const int last = std::min<int>(static_cast<int>(points.size()), vipTierCount) - 1;
    for (int i = last; i >= 0; --i)
        if (points[i] <= totalIAPPurchared) return i;
    return -1;
}

void PlayerData::addTotalIAPPurchared(float value) {
    Log::info("addTotalIAPPurchared");
    totalIAPPurchared += value;
    curVip = getCurrentVip();
    if (curVip >= 0 && curVip < vipTierCount && rewardIAPStackGift[curVip] == giftLocked) {
        rewardIAPStackGift[curVip] = giftCanCollect;
        announceVipGiftsChanged();
    }
    save();
}

bool PlayerData::haveRewardIAPStack() const {
    return curVip >= 0 && curVip < vipTierCount && rewardIAPStackGift[curVip] == giftCanCollect;
}

void PlayerData::setRewardIAPStackGift(int index, int value) {
    if (index < 0 || index >= vipTierCount) {
        Log::error("PlayerData.setRewardIAPStackGift: no VIP tier " + std::to_string(index));
        return;
    }
    rewardIAPStackGift[index] = value;
    save();
}

int PlayerData::getFirstLockRewardIAP() const {
    return firstIndexOf(rewardIAPStackGift, giftLocked);
}

int PlayerData::getFirstCanRewardIAP() const {
    return firstIndexOf(rewardIAPStackGift, giftCanCollect);
}

void PlayerData::refreshIapStackGift() {
    const PlayerDefine* define = playerDefine();
    for (int i = 0; i < vipTierCount; ++i) {
        const bool lastTier = i == vipTierCount - 1;
        if (rewardIAPStackGift[i] != giftCollected) continue;
        if (lastTier) {
            rewardIAPStackGift[i] = giftCanCollect;
            return; // the start-up load saves right after
        }
        // A tier with no next threshold counts as the player's current one.
        const bool belowNext = define == nullptr || i + 1 >= static_cast<int>(define->iapGiftPoint.size()) ||
                               totalIAPPurchared < define->iapGiftPoint[i + 1];
        if (belowNext) {
            rewardIAPStackGift[i] = giftCanCollect;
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
        const int count = std::min<int>(static_cast<int>(gifts.size()), grownGiftCount);
        for (int i = 0; i < count; ++i) {
            if (gifts[i].level <= level && rewardGrownGift[i] == giftLocked) {
                rewardGrownGift[i] = giftCanCollect;
                announceGrowthGiftsChanged();
            }
        }
    }
    save();
}

bool PlayerData::canRewardGrownUp(int id) const {
    return id >= 0 && id < grownGiftCount && rewardGrownGift[id] == giftCanCollect;
}

void PlayerData::rewardGrownUp(int id) {
    if (id < 0 || id >= grownGiftCount) {
        Log::error("PlayerData.rewardGrownUp: no growth gift " + std::to_string(id));
        return;
    }
    rewardGrownGift[id] = giftCollected;
    announceGrowthGiftsChanged();
    save();
}
