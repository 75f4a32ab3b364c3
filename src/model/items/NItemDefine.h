#pragma once
#include <vector>

#include "platform/store/RecordJson.h"

// Upgrade and craft prices (read-only design table, assets/data/NItemDefine.json), rows by rarity value.
class NItemDefine {
  public:
    // Price and success chance of going from level L to L + 1, indexed by L. gold -1: not for gold.
    struct CostToUpgrade {
        std::vector<int> gold;
        std::vector<int> ruby;
        std::vector<int> percent;
        void fields(RecordFields& f) {
            f("gold", gold);
            f("ruby", ruby);
            f("percent", percent);
        }
    };

    std::vector<CostToUpgrade> costToUpgrade;
    std::vector<int> goldCostToCraft;
    std::vector<int> rubyCostToCraft;

    void fields(RecordFields& f) {
        f("costToUpgrade", costToUpgrade);
        f("goldCostToCraft", goldCostToCraft);
        f("rubyCostToCraft", rubyCostToCraft);
    }

    void load();

    // The row of a rarity, or none when the table has no such row.
    const CostToUpgrade* getRow(int color) const;
};
