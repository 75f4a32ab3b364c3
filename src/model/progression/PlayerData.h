#pragma once
#include <array>
#include <cstdint>
#include <string>

#include "model/data/DataModel.h"
#include "model/data/Refusal.h"
#include "model/data/SafeMath.h"
#include "model/items/IncreaTarget.h"
#include "model/items/MainItemType.h"

class MainItemInven;

// The player: currencies, level and experience, equipped items, computed stats, gift states, play totals.
// Every other part changes the player only through these operations.
class PlayerData : public DataModel {
  public:
    static constexpr int maxLevel = 99;
    static constexpr int dailyGiftCount = 28;
    static constexpr int vipTierCount = 5;
    static constexpr int grownGiftCount = 3;
    // Gift states.
    static constexpr int giftLocked = -1;
    static constexpr int giftCanCollect = 0;
    static constexpr int giftCollected = 1;

    std::string name;
    std::string armorSlot = "EMPTY";
    std::string gloverSlot = "EMPTY";
    std::string ringSlot = "EMPTY";
    std::string amuletSlot = "EMPTY";
    std::string pantsSlot = "EMPTY";
    std::string shoeSlot = "EMPTY";
    int ruby = 0;
    int gold = 0;
    int energy = 0;
    int skip = 0;
    int level = 0; // 0-based, shown as level + 1; a stored value is read into 0..99
    int hp = 0;
    int exp = 0; // gathered inside the current level
    int atk = 0;
    int def = 0;
    int speed = 0;
    std::array<int, dailyGiftCount> dailyGift = filled<dailyGiftCount>(giftLocked);
    float totalIAPPurchared = 0.0f;
    std::array<int, vipTierCount> rewardIAPStackGift = filled<vipTierCount>(giftLocked);
    std::array<int, grownGiftCount> rewardGrownGift = filled<grownGiftCount>(giftLocked);
    int totalLevelPassed = 0;
    std::string firstDate;
    int totalKillMons = 0;
    int bestCombo = 0;
    int curVip = -1;
    bool clickedRate = false;
    int playCount = 0;

    std::string typeName() const override { return "PlayerData"; }
    void fields(RecordFields& f) override;
    // Reads playerDefine and grownGiftDefine, which are in their authored state on the first run.
    void initFirstTime() override;

    // Currencies. A spend beyond the balance is refused and changes nothing; a gain past the int range stops
    // at its top. A negative gain is a spend nobody checked: beyond the balance it is logged and dropped.
    Outcome<> spendGold(int price);
    Outcome<> spendRuby(int price);
    Outcome<> spendEnergy(int price);
    Outcome<> spendSkip(int price);
    void addGold(int value);
    void addRuby(int value);
    void addEnergy(int value);
    void addSkip(int value);
    void setName(const std::string& nameTxt);

    // The level as the player reads it, one more than the stored 0-based one.
    int shownLevel() const { return addClamped(level, 1); }

    // Experience.
    int getNextLevelExp() const; // -1 at level 99
    void addExp(int value);
    float getExpFloat() const;
    int getExpPercent() const;
    std::string getExpString() const;
    std::string getGoldString() const;
    std::string getRubyString() const;

    // Equipment. A slot whose key names no piece in the inventory keeps its key and counts as no piece.
    MainItemInven* getItemByType(MainItemType type) const;
    bool isEquipped(MainItemType type, const std::string& key) const;
    void equippItem(MainItemType type, const std::string& key);
    void UnEquippItem(MainItemType type);

    // Stats (curve value, then equipment options compounding in slot and option order, then passive skill).
    void calHP();
    void calAtk();
    void calDEF();
    void reCalStat();
    int getDamageBonus() const;

    // Play statistics.
    void increaPlayCount();
    void addTotalKillMons(int value);
    void addTotalPassLevel(int value);
    void setBestCombo(int value);
    bool canShowRate() const;

    // Daily login gift.
    void unlockNextGiftDay();
    void rewardDailyGift(int id);
    int getCanRewarDaily() const;
    int getFirstLockGift() const;

    // VIP tiers from purchases.
    int getCurrentVip() const;
    void addTotalIAPPurchared(float value);
    bool haveRewardIAPStack() const;
    void setRewardIAPStackGift(int index, int value);
    int getFirstLockRewardIAP() const;
    int getFirstCanRewardIAP() const;
    void refreshIapStackGift();

    // Growth gifts.
    void refreshGrownGift();
    bool canRewardGrownUp(int id) const;
    void rewardGrownUp(int id);

    std::string* slotOf(MainItemType type);
    const std::string* slotOf(MainItemType type) const;

  private:
    template <size_t N> static constexpr std::array<int, N> filled(int v) {
        std::array<int, N> a{};
        a.fill(v);
        return a;
    }
    // Applies a signed change to a currency, refusing a spend beyond the balance.
    enum class Currency { Gold, Ruby, Energy, Skip };
    // Applies a signed change to a currency and tells its counter, refusing a spend beyond the balance.
    Outcome<> changeCurrency(Currency currency, int64_t value);
    // The curve value raised by the equipped items' options of one target, compounding.
    int withEquipment(int base, IncreaTarget target) const;
    int calStat(int curve, IncreaTarget target, const std::string& skillCode) const;

    static void announceCurrencyChanged();
    static void announceVipGiftsChanged();
    static void announceGrowthGiftsChanged();
};
