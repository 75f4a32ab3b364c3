/*
 * Checks how ItemFactory builds items: each kind draws its key number from its own counter in
 * PlayerPrefs, and an index or colour range that matches nothing gives an item with an empty code
 * and an error line. The fixture empties the store before each test, so the expected numbers
 * follow from the order of the calls within that test.
 */
#include "ItemsFixture.h"

using ItemFactoryTest = ItemsFixture;

TEST_F(ItemFactoryTest, CountersGiveUniqueKeysPerKind) {
    EXPECT_EQ(ItemFactory::makeAMainItem("RING-TITAN-WHITE").key, "RING-TITAN-WHITE|1");
    EXPECT_EQ(ItemFactory::makeAMainItem("RING-TITAN-WHITE").key, "RING-TITAN-WHITE|2");
    EXPECT_EQ(ItemFactory::makeAScrollItem("ARMOR-TITAN-GREEN-SCROLL").key, "ARMOR-TITAN-GREEN-SCROLL|1");
    EXPECT_EQ(ItemFactory::makeAResItem("CAT", 5).key, "CAT|1")
        << "a scroll does not move the material counter";
    EXPECT_EQ(ItemFactory::makeAAttrItem("SILVER-KEY", 2).key, "SILVER-KEY|1");
    // The counter belongs to the kind and not to the code, so VAI-THO gets 2 after CAT took 1.
    EXPECT_EQ(ItemFactory::makeAResItem("VAI-THO", 250).key, "VAI-THO|2");
    EXPECT_EQ(PlayerPrefs::getInt("MAINITEM_ID"), 2);
    EXPECT_EQ(PlayerPrefs::getInt("RESITEM_ID"), 2);
    EXPECT_EQ(PlayerPrefs::getInt("ATTRITEM_ID"), 1);
    EXPECT_EQ(PlayerPrefs::getInt("SCROLLITEM_ID"), 1);

    // A counter survives in the stored settings and continues from there.
    PlayerPrefs::setInt("MAINITEM_ID", 41);
    // The setting holds the last number used: 41 is raised to 42 before the key is made.
    const MainItemInven piece = ItemFactory::makeAMainItem("ARMOR-TITAN-RED");
    EXPECT_EQ(piece.key, "ARMOR-TITAN-RED|42");
    EXPECT_EQ(piece.level, 0);
}

TEST_F(ItemFactoryTest, SellRequestsUseNoCounter) {
    // The key passed in names the held stack to sell from; a newly drawn number would match no
    // stack.
    const ResourceItemInven res = ItemFactory::makeASellRes("CAT|7", "CAT", 30);
    const AttritionItemInven att = ItemFactory::makeASellAtt("SILVER-KEY|3", "SILVER-KEY", 2);
    EXPECT_EQ(res.key, "CAT|7");
    EXPECT_EQ(res.number, 30);
    EXPECT_EQ(att.key, "SILVER-KEY|3");
    EXPECT_FALSE(PlayerPrefs::hasKey("RESITEM_ID"));
    EXPECT_FALSE(PlayerPrefs::hasKey("ATTRITEM_ID"));
}

TEST_F(ItemFactoryTest, ByCatalogueIndex) {
    EXPECT_EQ(ItemFactory::makeAResItem(0, 3).code, "VAI-THO");
    EXPECT_EQ(ItemFactory::makeAResItem(11, 3).code, "RANGNANH-KHIDOT");
    EXPECT_EQ(ItemFactory::makeAScrollItem(29).code, "GLOVER-TITAN-RED-SCROLL");
    EXPECT_TRUE(errors.empty());
    // The materials have indexes 0 to 11, so 12 is one past the end.
    EXPECT_EQ(ItemFactory::makeAResItem(12, 3).code, "");
    EXPECT_EQ(ItemFactory::makeAScrollItem(-1).code, "");
    EXPECT_EQ(errors.size(), 2u);
}

TEST_F(ItemFactoryTest, RandomMaterialsAndScrollsKeepTheRange) {
    for (int i = 0; i < 40; ++i) {
        // With both bounds at 2 the colour is fixed, but the material drawn can differ, hence the
        // many rounds.
        const ResourceItemInven res = ItemFactory::makeRandomResItem(2, 2);
        const ResourceItem* d = define.getResByCode(res.code);
        ASSERT_NE(d, nullptr);
        EXPECT_EQ(d->color, ItemColor::BLUE);
        EXPECT_EQ(res.number, 50);
        const ScrollItemInven scroll = ItemFactory::makeRandomScrollItem(4, 5);
        const ScrollItem* s = define.getScrollByCode(scroll.code);
        ASSERT_NE(s, nullptr);
        EXPECT_GE(static_cast<int>(s->color), 4);
    }
    EXPECT_EQ(PlayerPrefs::getInt("RESITEM_ID"), 40);
    // Nothing in range: an empty item, logged, and no counter used.
    EXPECT_EQ(ItemFactory::makeRandomScrollItem(0, 0).code, "");
    EXPECT_EQ(ItemFactory::makeRandomResItem(0, 1).code, "");
    EXPECT_EQ(errors.size(), 2u);
    EXPECT_EQ(PlayerPrefs::getInt("SCROLLITEM_ID"), 40);
}
