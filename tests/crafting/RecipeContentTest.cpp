#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>

#include "model/items/GetItemById.h"
#include "model/items/GetScrollItemById.h"
#include "model/items/MainItemsDefine.h"
#include "model/items/NItemDefine.h"
#include "model/items/ScrollItem.h"
#include "model/level/LevelData.h"

namespace {

// Every shipped recipe can be crafted in play: it makes a known piece of its own slot and rarity, has a
// price, and needs only materials that levels drop by the chapter where the scroll is first found, so a
// scroll never waits on a chapter the player has not reached.
TEST(RecipeContent, EveryScrollCanBeCraftedWhereItIsFound) {
    MainItemsDefine define;
    define.load();
    NItemDefine prices;
    prices.load();
    const auto levels = LevelData::loadAuthoredList();
    ASSERT_EQ(levels.size(), 40u);

    // Materials dropped in each chapter so far, and the chapter each scroll first drops in.
    std::map<int, std::set<std::string>> droppedBy;
    std::map<std::string, int> firstChapter;
    std::set<std::string> dropped;
    for (size_t i = 0; i < levels.size(); ++i) {
        const int chapter = static_cast<int>(i) / LevelData::levelsPerMap + 1;
        const LevelData& level = *levels[i];
        for (const auto* turn : {&level.materialTurn1, &level.materialTurn2, &level.materialTurn3})
            for (size_t k = 0; k + 1 < turn->size(); k += 2)
                dropped.insert(GetItemById::table().at((*turn)[k]));
        droppedBy[chapter] = dropped;
        for (int id : level.scroll)
            firstChapter.emplace(GetScrollItemById::table().at(id), chapter);
    }

    ASSERT_EQ(define.scrollItems.size(), 30u);
    for (const ScrollItem& scroll : define.scrollItems) {
        SCOPED_TRACE(scroll.code);
        const MainItem* product = define.getMainByCode(scroll.codeProduct);
        ASSERT_NE(product, nullptr);
        EXPECT_EQ(product->color, scroll.color);
        EXPECT_EQ(scroll.codeProduct + "-SCROLL", scroll.code);
        const size_t rarity = static_cast<size_t>(scroll.color);
        ASSERT_LT(rarity, prices.goldCostToCraft.size());
        ASSERT_LT(rarity, prices.rubyCostToCraft.size());
        EXPECT_GT(prices.goldCostToCraft[rarity], 0);
        EXPECT_GT(prices.rubyCostToCraft[rarity], 0);

        ASSERT_TRUE(firstChapter.count(scroll.code)) << "no level drops it";
        const std::set<std::string>& reachable = droppedBy.at(firstChapter.at(scroll.code));
        ASSERT_FALSE(scroll.costRes.empty());
        // At most four lines: the screen has four requirement rows.
        EXPECT_LE(scroll.costRes.size(), 4u);
        for (const ScrollItem::ItemCostResource& line : scroll.costRes) {
            EXPECT_NE(define.getResByCode(line.code), nullptr) << line.code;
            EXPECT_TRUE(reachable.count(line.code)) << line.code << " drops only in a later chapter";
            EXPECT_GT(line.cost, 0) << line.code;
            EXPECT_LE(line.cost, 100) << line.code;
        }
    }
    // Prices rise with rarity.
    for (size_t r = 1; r < prices.goldCostToCraft.size(); ++r) {
        EXPECT_GT(prices.goldCostToCraft[r], prices.goldCostToCraft[r - 1]);
        EXPECT_GT(prices.rubyCostToCraft[r], prices.rubyCostToCraft[r - 1]);
    }
}

} // namespace
