#pragma once
#include <string>
#include <vector>

#include "model/items/NItem.h"

// A recipe: materials (plus gold or ruby) turn into one piece of equipment. Its color picks the craft prices.
class ScrollItem : public NItem {
  public:
    struct ItemCostResource {
        std::string code; // material code
        int cost = 0;     // units needed
        void fields(RecordFields& f) {
            f("code", code);
            f("cost", cost);
        }
    };

    std::vector<ItemCostResource> costRes;
    std::string productIcon;
    std::string codeProduct; // code of the MainItem crafting makes
    int goldCost = 0;
    int rubyCost = 0;

    void fields(RecordFields& f) {
        NItem::fields(f);
        f("costRes", costRes);
        f("productIcon", productIcon);
        f("codeProduct", codeProduct);
        f("goldCost", goldCost);
        f("rubyCost", rubyCost);
    }

    const std::vector<ItemCostResource>& getCostRes() const { return costRes; }
};
