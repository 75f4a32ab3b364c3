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

    // Stored state, read only; the operations below change it.
    const std::string& name() const { return name_; }
    const std::string& armorSlot() const { return armorSlot_; }
    const std::string& gloverSlot() const { return gloverSlot_; }
    const std::string& ringSlot() const { return ringSlot_; }
    const std::string& amuletSlot() const { return amuletSlot_; }
    const std::string& pantsSlot() const { return pantsSlot_; }
    const std::string& shoeSlot() const { return shoeSlot_; }
    int ruby() const { return ruby_; }
    int gold() const { return gold_; }
    int energy() const { return energy_; }
    int skip() const { return skip_; }
    int level() const { return level_; } // 0-based; see shownLevel
    int hp() const { return hp_; }
    int exp() const { return exp_; } // gathered inside the current level
    int atk() const { return atk_; }
    int def() const { return def_; }
    int speed() const { return speed_; }
    const std::array<int, dailyGiftCount>& dailyGift() const { return dailyGift_; }
    float totalIapPurchased() const { return totalIapPurchased_; }
    const std::array<int, vipTierCount>& rewardIapStackGift() const { return rewardIapStackGift_; }
    const std::array<int, grownGiftCount>& rewardGrownGift() const { return rewardGrownGift_; }
    int totalLevelPassed() const { return totalLevelPassed_; }
    const std::string& firstDate() const { return firstDate_; }
    int totalKillMons() const { return totalKillMons_; }
    int bestCombo() const { return bestCombo_; }
    int curVip() const { return curVip_; }
    bool clickedRate() const { return clickedRate_; }
    int playCount() const { return playCount_; }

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
    int shownLevel() const { return addClamped(level_, 1); }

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
    void equip(MainItemType type, const std::string& key);
    void unequip(MainItemType type);
    // Puts a key into a slot alone: no recalculation and no save, for a repair of stale keys.
    void setSlotKey(MainItemType type, const std::string& key);

    // Stats (curve value, then equipment options compounding in slot and option order, then passive skill).
    void calHP();
    void calAtk();
    void calDEF();
    void reCalStat();
    int getDamageBonus() const;

    // Play statistics.
    void increasePlayCount();
    void addTotalKillMons(int value);
    void addTotalPassLevel(int value);
    void setBestCombo(int value);
    bool canShowRate() const;
    void markRated(); // remembers that the player has rated the game

    // Daily login gift.
    void unlockNextGiftDay();
    void rewardDailyGift(int id);
    int getCanRewardDaily() const;
    int getFirstLockGift() const;

    // VIP tiers from purchases.
    int getCurrentVip() const;
    void addTotalIapPurchased(float value);
    bool haveRewardIAPStack() const;
    void setRewardIAPStackGift(int index, int value);
    int getFirstLockRewardIAP() const;
    int getFirstCanRewardIAP() const;
    void refreshIapStackGift();

    // Growth gifts.
    void refreshGrownGift();
    bool canRewardGrownUp(int id) const;
    void rewardGrownUp(int id);

    const std::string* slotOf(MainItemType type) const;

  private:
    std::string name_;
    std::string armorSlot_ = "EMPTY";
    std::string gloverSlot_ = "EMPTY";
    std::string ringSlot_ = "EMPTY";
    std::string amuletSlot_ = "EMPTY";
    std::string pantsSlot_ = "EMPTY";
    std::string shoeSlot_ = "EMPTY";
    int ruby_ = 0;
    int gold_ = 0;
    int energy_ = 0;
    int skip_ = 0;
    int level_ = 0; // 0-based, shown as level + 1; a stored value is read into 0..99
    int hp_ = 0;
    int exp_ = 0; // gathered inside the current level
    int atk_ = 0;
    int def_ = 0;
    int speed_ = 0;
    std::array<int, dailyGiftCount> dailyGift_ = filled<dailyGiftCount>(giftLocked);
    float totalIapPurchased_ = 0.0f;
    std::array<int, vipTierCount> rewardIapStackGift_ = filled<vipTierCount>(giftLocked);
    std::array<int, grownGiftCount> rewardGrownGift_ = filled<grownGiftCount>(giftLocked);
    int totalLevelPassed_ = 0;
    std::string firstDate_;
    int totalKillMons_ = 0;
    int bestCombo_ = 0;
    int curVip_ = -1;
    bool clickedRate_ = false;
    int playCount_ = 0;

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

    std::string* mutableSlotOf(MainItemType type);

    static void announceCurrencyChanged();
    static void announceVipGiftsChanged();
    static void announceGrowthGiftsChanged();
};
