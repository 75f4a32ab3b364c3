/*
 * Checks the item catalogue loaded by MainItemsDefine, together with the id maps, upgrade prices
 * and reward display table that go with it. The fixture loads a new catalogue and seeds the random
 * source before a test, which then looks entries up by code, by id or by a random draw within a
 * rarity range. Codes and counts are written out here, so a change to the authored data has to be
 * made in these expectations too.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "model/items/CommonItemDefine.h"
#include "model/items/GetItemById.h"
#include "model/items/GetScrollItemById.h"
#include "model/items/MainItemsDefine.h"
#include "model/items/NItemDefine.h"
#include "model/progression/ItemFactory.h"
#include "platform/core/Random.h"

namespace {

class CatalogueTest : public ::testing::Test {
  protected:
    void SetUp() override {
        define.load();
        // A fixed seed gives the repeated draws the same sequence on each run.
        Random::seed(7);
    }
    void TearDown() override {
        // Forced numbers and the factory's statics outlive the fixture. RewardDisplayTable hands
        // the factory the address of define, so the reset comes here, while define still exists.
        Random::clearForced();
        ItemFactory::resetStatics();
    }
    MainItemsDefine define;
};

} // namespace

TEST(IdMapsTest, MaterialAndScrollIds) {
    const auto& materials = GetItemById::table();
    ASSERT_EQ(materials.size(), 12u);
    EXPECT_EQ(materials.at(1), "VAI-THO");
    EXPECT_EQ(materials.at(7), "CAT");
    EXPECT_EQ(materials.at(12), "RANGNANH-KHIDOT");
    const auto& scrolls = GetScrollItemById::table();
    ASSERT_EQ(scrolls.size(), 30u);
    EXPECT_EQ(scrolls.at(1), "ARMOR-TITAN-GREEN-SCROLL");
    EXPECT_EQ(scrolls.at(6), "SHOE-TITAN-GREEN-SCROLL");
    EXPECT_EQ(scrolls.at(14), "RING-TITAN-YELLOW-SCROLL");
    EXPECT_EQ(scrolls.at(30), "GLOVER-TITAN-RED-SCROLL");
}

// The authored catalogue keeps the vocabulary game logic relies on.
TEST_F(CatalogueTest, AuthoredCatalogueKeepsTheVocabulary) {
    for (const char* code : {"ARMOR-TITAN-WHITE", "RING-TITAN-WHITE", "AMULET-TITAN-WHITE",
                             "SHOE-TITAN-WHITE", "PANTS-TITAN-WHITE", "GLOVER-TITAN-WHITE"}) {
        const MainItem* m = define.getMainByCode(code);
        ASSERT_NE(m, nullptr) << code;
        EXPECT_EQ(m->color, ItemColor::WHITE);
        EXPECT_FALSE(m->optionItem.empty());
    }
    ASSERT_EQ(define.resourceItem.size(), 12u);
    // Ids count from 1 and the list from 0, so id 7, "CAT", must sit at index 6. Reordering the
    // authored materials breaks this even if no code changes.
    for (const auto& [id, code] : GetItemById::table())
        EXPECT_EQ(define.resourceItem[id - 1].code, code);
    ASSERT_EQ(define.scrollItems.size(), 30u);
    for (const auto& [id, code] : GetScrollItemById::table()) {
        const ScrollItem* s = define.getScrollByCode(code);
        ASSERT_NE(s, nullptr) << code;
        const MainItem* product = define.getMainByCode(s->codeProduct);
        ASSERT_NE(product, nullptr) << s->codeProduct;
        EXPECT_EQ(product->color, s->color) << code;
        // A search with rfind limited to position 0 can match nowhere but at the start, which
        // makes this a prefix test: "ARMOR-TITAN-GREEN-SCROLL" passes for the product
        // "ARMOR-TITAN-GREEN".
        EXPECT_EQ(code.rfind(s->codeProduct, 0), 0u) << "scroll names its own product";
        EXPECT_FALSE(s->costRes.empty());
        for (const auto& line : s->costRes) {
            EXPECT_NE(define.getResByCode(line.code), nullptr) << line.code;
            EXPECT_GT(line.cost, 0);
        }
    }
    // A set compares the codes without regard to their order in the list; a key listed twice would
    // go unnoticed here.
    std::set<std::string> keys;
    for (const auto& k : define.attritionItems)
        keys.insert(k.code);
    EXPECT_EQ(keys, (std::set<std::string>{"SILVER-KEY", "GOLDEN-KEY", "DIAMOND-KEY", "LEGENDARY-KEY"}));
    // No material or key code contains another: inventory matching is by containment.
    std::vector<std::string> stackCodes;
    for (const auto& r : define.resourceItem)
        stackCodes.push_back(r.code);
    for (const auto& k : define.attritionItems)
        stackCodes.push_back(k.code);
    // Both orders of a pair are tried, so containment shows whichever code is the longer. Equal
    // codes are skipped because a text contains itself.
    for (const auto& a : stackCodes) {
        for (const auto& b : stackCodes) {
            if (a != b) {
                EXPECT_EQ(a.find(b), std::string::npos) << a << " contains " << b;
            }
        }
    }
}

TEST_F(CatalogueTest, EveryAskedRarityHasSomething) {
    // Equal bounds ask for a single rarity. Materials are asked from 2 and scrolls from 1, and a
    // gap in either run would give a null pick.
    for (int r = 2; r <= 5; ++r)
        EXPECT_NE(define.getRandomItemWithRange(2, r, r), nullptr) << "material " << r;
    for (int r = 1; r <= 5; ++r)
        EXPECT_NE(define.getRandomItemWithRange(1, r, r), nullptr) << "scroll " << r;
    EXPECT_NE(define.getRandomItemWithRange(3, 0, 0), nullptr);
    EXPECT_NE(define.getRandomItemWithRange(3, 5, 5), nullptr);

    NItemDefine prices;
    prices.load();
    ASSERT_EQ(prices.costToUpgrade.size(), 6u);
    // Gold, ruby and percent run in parallel: with ten entries in each, an index from 0 to 9 is
    // valid in the three lists alike.
    for (const auto& row : prices.costToUpgrade) {
        EXPECT_EQ(row.gold.size(), 10u);
        EXPECT_EQ(row.ruby.size(), 10u);
        EXPECT_EQ(row.percent.size(), 10u);
    }
    EXPECT_EQ(prices.goldCostToCraft.size(), 6u);
    EXPECT_EQ(prices.rubyCostToCraft.size(), 6u);
}

TEST_F(CatalogueTest, LookupsByCode) {
    EXPECT_EQ(define.getMainByCode("NO-SUCH"), nullptr);
    EXPECT_EQ(define.getResByCode("SILVER-KEY"), nullptr) << "each kind has its own list";
    EXPECT_NE(define.getAttrByCode("SILVER-KEY"), nullptr);
    // The result is a position from 0, unlike the id map, where this scroll is number 1. Zero is
    // therefore a hit and -1 the miss, and a code without its "-SCROLL" ending does not match.
    EXPECT_EQ(define.getIDScrollByCode("ARMOR-TITAN-GREEN-SCROLL"), 0);
    EXPECT_EQ(define.getIDScrollByCode("ARMOR-TITAN-GREEN"), -1);
}

TEST_F(CatalogueTest, RandomPickStaysInTheRarityRange) {
    struct Case {
        int type;
        int minColor;
        int maxColor;
    };
    // The ranges include both ends, and each must hold at least two codes for the variety check
    // below. With two equally likely codes, sixty draws would agree about once in 2^59.
    for (const Case& c : {Case{1, 3, 3}, Case{2, 2, 2}, Case{2, 4, 5}, Case{3, 0, 5}, Case{0, 0, 0}}) {
        std::set<std::string> seen;
        for (int i = 0; i < 60; ++i) {
            const NItem* item = define.getRandomItemWithRange(c.type, c.minColor, c.maxColor);
            ASSERT_NE(item, nullptr);
            EXPECT_GE(static_cast<int>(item->color), c.minColor);
            EXPECT_LE(static_cast<int>(item->color), c.maxColor);
            seen.insert(item->code);
        }
        EXPECT_GT(seen.size(), 1u) << "the pick varies (type " << c.type << ")";
    }
    // A range without entries, bounds the wrong way round and an unknown kind give null, so a
    // caller has to test the pick before using it.
    EXPECT_EQ(define.getRandomItemWithRange(1, 0, 0), nullptr) << "no white scrolls";
    EXPECT_EQ(define.getRandomItemWithRange(2, 4, 3), nullptr) << "empty range";
    EXPECT_EQ(define.getRandomItemWithRange(4, 0, 5), nullptr) << "unknown kind";
    // The forced index picks in list order among the entries in range.
    Random::forceNext({1});
    // Index 1 is the second scroll among those of colour 3, not the second of the whole list.
    EXPECT_EQ(define.getRandomItemWithRange(1, 3, 3)->code, "SHOE-TITAN-PINK-SCROLL");
}

TEST_F(CatalogueTest, RewardDisplayTable) {
    ItemFactory::init(&define);
    Common::ItemDefine table;
    table.load();
    using T = Common::ItemTypeUI;
    EXPECT_EQ(table.getIcon(T::RES, "CAT"), "item/CAT");
    EXPECT_EQ(table.getIcon(T::KEY, "GOLDEN-KEY"), "item/GOLDEN-KEY");
    EXPECT_EQ(table.getIcon(T::MAINITEM, "RING-TITAN-RED"), "item/RING-TITAN-RED");
    // For a random scroll the code is a number written as text: "3" reads entry 3. A number
    // outside the table, such as "9", or a text such as "x" gives an empty string.
    EXPECT_EQ(table.getIcon(T::SCROLL_RANDOM, "3"), table.scrollIcons.at(3));
    EXPECT_EQ(table.getName(T::SCROLL_RANDOM, "5"), table.scrollName.at(5));
    EXPECT_EQ(table.getIcon(T::GOLD, "GOLD"), "icon/gold");
    EXPECT_EQ(table.getName(T::RUBY, ""), "Ruby");
    EXPECT_EQ(table.getName(T::ENERGY, "ENERGY"), "") << "only gold, ruby and skip read the entry";
    EXPECT_EQ(table.getIcon(T::SCROLL_RANDOM, "9"), "");
    EXPECT_EQ(table.getIcon(T::SCROLL_RANDOM, "x"), "");
    EXPECT_EQ(table.getIcon(T::RES, "NO-SUCH"), "");
    // With the entries gone the scale falls back to 1 by 1.
    table.items.clear();
    EXPECT_EQ(table.getScale(T::GOLD), (Common::ItemDefine::Vector2{1, 1}));
}
