/*
 * Checks the shipped shop against the fixed set of store products and then the reward a single
 * item builds. The catalogue test gathers the prices and markers it meets and compares them as
 * sets at the end. The second test builds its own item and switches the first-time bonus off
 * through the marker in the prefs.
 */
#include <gtest/gtest.h>

#include <set>

#include "model/shop/ShopDefine.h"
#include "platform/store/MemoryPrefs.h"
#include "platform/store/PlayerPrefs.h"

namespace {

TEST(ShopDefineTest, ShippedCatalogueUsesOnlyTheTwelveStoreProducts) {
    PlayerPrefs::setBackend(std::make_unique<MemoryPrefs>());
    Shop::ShopDefine shop;
    shop.loadAuthored();
    const std::set<int> productKeys = {1, 2, 3, 4, 6, 12, 13, 26, 52, 5, 10, 20};
    std::set<int> used;
    std::set<std::string> markers;
    ASSERT_EQ(shop.packages.size(), 6u); // one per pager page
    for (const char* name : {"starter", "material", "diamond", "plantium", "super", "rich"}) {
        const Shop::Package* p = shop.getPackage(name);
        ASSERT_NE(p, nullptr) << name;
        EXPECT_FALSE(p->items.empty()) << name;
        EXPECT_GT(p->price, p->realPrice) << name; // the sale-off banner needs a discount
        EXPECT_TRUE(productKeys.count(p->realPrice)) << name;
        used.insert(p->realPrice);
    }
    for (const auto* list : {&shop.rubys, &shop.items}) {
        for (const Shop::SingleItem& s : *list) {
            EXPECT_TRUE(productKeys.count(s.realPrice)) << s.name;
            // insert reports false for a code already seen. The bonus marker is stored under the
            // code, so two items sharing one would use up each other's bonus.
            EXPECT_TRUE(markers.insert(s.code).second) << "shared first-time marker " << s.code;
            used.insert(s.realPrice);
        }
    }
    // Equal sets mean that no product is left without an offer, on top of the checks above.
    EXPECT_EQ(used, productKeys);
    for (const Shop::SingleItem& s : shop.staminas) {
        EXPECT_EQ(s.item.type, Common::ItemTypeUI::ENERGY) << s.name;
        EXPECT_GT(s.realPrice, 0) << s.name;
    }
    EXPECT_EQ(shop.getPackage("none"), nullptr);
}

TEST(ShopDefineTest, FirstPurchaseCarriesTheFirstTimeBonus) {
    PlayerPrefs::setBackend(std::make_unique<MemoryPrefs>());
    Shop::SingleItem pack;
    pack.item = {"RUBY", Common::ItemTypeUI::RUBY, 100};
    pack.code = "RUBY-PACK-1";
    pack.firstTimeBonus = 50;
    ASSERT_EQ(pack.buildReward().size(), 1u);
    // The bonus is a percentage: 100 plus 50 percent is 150.
    EXPECT_EQ(pack.buildReward()[0].number, 150);
    EXPECT_EQ(pack.buildReward()[0].type, Common::ItemTypeUI::RUBY);
    // The marker's key is "bought" followed by the item's code.
    PlayerPrefs::setInt("boughtRUBY-PACK-1", 1);
    EXPECT_EQ(pack.buildReward()[0].number, 100);
    // A bonus that would pass the 32-bit range stops at its end.
    pack.code = "BIG";
    // 2000000000 plus 50 percent is 3000000000, past the int maximum of 2147483647. The new code
    // has no marker, so the bonus applies again.
    pack.item.number = 2000000000;
    EXPECT_EQ(pack.buildReward()[0].number, std::numeric_limits<int>::max());
}

} // namespace
