#pragma once
#include <array>
#include <string>
#include <utility>
#include <vector>

#include "model/data/DataModel.h"
#include "model/items/CommonItem.h"

// The black market's current offers (record "BlackMarketData"): ten offers rolled at once, each sold once
// per roll.
class BlackMarketData : public DataModel {
  public:
    static constexpr int offerCount = 10;
    // The moment of the last roll, "MM/dd/yyyy HH:mm:ss" (spelled so in every save).
    static constexpr const char* timeKey = "BLACKMARTKET";
    // Seconds from one roll to the next free one.
    static constexpr int refreshPeriod = 3600;
    static constexpr int refreshPrice = 50; // rubies

    struct ItemInBM : Common::Item {
        int price = 0; // rubies
        std::string icon;
        void fields(RecordFields& f) {
            Common::Item::fields(f);
            f("price", price);
            f("icon", icon);
        }
    };

    const std::vector<ItemInBM>& itemsToBuy() const { return itemsToBuy_; }
    // Per offer: 0 on sale, 1 sold.
    const std::array<int, offerCount>& status() const { return status_; }

    std::string typeName() const override { return "BlackMarketData"; }
    void fields(RecordFields& f) override {
        f("itemToBuys", itemsToBuy_);
        f("status", status_);
        f("goldIcon", goldIcon_);
        f("skipIcon", skipIcon_);
        f("energyIcon", energyIcon_);
    }
    void initFirstTime() override { initItem(); }
    // The stored offers with their pictures looked up again from kind and code (the currency pictures are
    // design data); offers that cannot be sold as stored (a code the catalogue lacks, not ten of them)
    // are rolled again.
    void loadFromPref() override;

    bool isSold(int index) const {
        return index >= 0 && index < offerCount && status_[static_cast<size_t>(index)] == 1;
    }
    // A material or scroll offer needs a free material cell; keys and currencies always fit.
    static bool needsRoom(const ItemInBM& offer);

    // Rolls ten new offers, shuffles them and saves.
    void initItem();
    // The offer at that position is gone until the next roll.
    void markSold(int index);

  private:
    // The picture of an offer from its kind and code; empty when the code is unknown.
    std::string iconOf(const ItemInBM& offer) const;

    std::vector<ItemInBM> itemsToBuy_;
    std::array<int, offerCount> status_{};
    std::string goldIcon_;
    std::string skipIcon_;
    std::string energyIcon_;
    // How many offers of each kind a roll makes, in the order the roll makes them. Fixed, not stored.
    std::vector<std::pair<Common::ItemTypeUI, int>> itemToBuyType_{
        {Common::ItemTypeUI::RES, 3},  {Common::ItemTypeUI::KEY, 2},    {Common::ItemTypeUI::GOLD, 1},
        {Common::ItemTypeUI::SKIP, 1}, {Common::ItemTypeUI::ENERGY, 1}, {Common::ItemTypeUI::SCROLL, 2}};
};
