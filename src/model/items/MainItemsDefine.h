#pragma once
#include <string>
#include <vector>

#include "model/items/AttritionItem.h"
#include "model/items/MainItem.h"
#include "model/items/ResourceItem.h"
#include "model/items/ScrollItem.h"

// The item catalogue (read-only design table, assets/data/MainItemsDefine.json).
// resourceItem is ordered by material id: entry i holds material id i + 1.
class MainItemsDefine {
  public:
    std::vector<MainItem> mainItem;
    std::vector<ResourceItem> resourceItem;
    std::vector<ScrollItem> scrollItems;
    std::vector<AttritionItem> attritionItems;

    void fields(RecordFields& f) {
        f("mainItem", mainItem);
        f("resourceItem", resourceItem);
        f("scrollItems", scrollItems);
        f("attritionItems", attritionItems);
    }

    // Reads the authored table; ContentError naming the file and member when broken.
    void load();

    const MainItem* getMainByCode(const std::string& code) const;
    const ResourceItem* getResByCode(const std::string& code) const;
    const AttritionItem* getAttrByCode(const std::string& code) const;
    const ScrollItem* getScrollByCode(const std::string& code) const;
    // Index in scrollItems, else -1.
    int getIDScrollByCode(const std::string& code) const;
    // A uniformly random definition of a kind (0 equipment, 1 scroll, 2 material, 3 consumable) whose
    // rarity lies in [minColor, maxColor]; none when the kind is unknown or nothing is in range.
    const NItem* getRandomItemWithRange(int type, int minColor, int maxColor) const;
};
