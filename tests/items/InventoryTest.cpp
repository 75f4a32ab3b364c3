/*
 * Tests Inventory together with the ItemFactory that makes its items and the PlayerPrefs text it
 * is saved to. Tests start from the starter set on an empty store, change the inventory, then
 * compare the live lists, the JSON saved under "Inventory", or both. The tables pin down the
 * stacking rules: a stack holds at most 100 units, scrolls and materials share one grid of cells,
 * and material units that find no cell are lost. Some tests load a second Inventory from the same
 * store to show what survives a restart.
 */
#include <nlohmann/json.hpp>

#include "ItemsFixture.h"
#include "model/progression/Inventory.h"

namespace {

class InventoryTest : public ItemsFixture {
  protected:
    // The base set-up has to come first: it installs the empty store and hands the catalogue to
    // ItemFactory, and the starters draw their key numbers from that store, which is why they end
    // in 1 to 6.
    void SetUp() override {
        ItemsFixture::SetUp();
        inv.initFirstTime();
    }
    // Stacks of one material, as "number,number".
    static std::string stacks(const std::vector<ResourceItemInven>& list) {
        std::string s;
        for (const auto& r : list)
            s += (s.empty() ? "" : ",") + std::to_string(r.number);
        return s;
    }
    static std::string stacks(const std::vector<AttritionItemInven>& list) {
        std::string s;
        for (const auto& r : list)
            s += (s.empty() ? "" : ",") + std::to_string(r.number);
        return s;
    }
    // Reads the saved text and not the object, so a check against it shows that the operation
    // under test has also written its result.
    nlohmann::json stored() { return nlohmann::json::parse(PlayerPrefs::getString("Inventory")); }

    Inventory inv;
};

} // namespace

TEST_F(InventoryTest, FirstStartHoldsTheStarters) {
    ASSERT_EQ(inv.mainItems().size(), 6u);
    const char* keys[] = {"ARMOR-TITAN-WHITE|1", "RING-TITAN-WHITE|2",  "AMULET-TITAN-WHITE|3",
                          "SHOE-TITAN-WHITE|4",  "PANTS-TITAN-WHITE|5", "GLOVER-TITAN-WHITE|6"};
    for (size_t i = 0; i < 6; ++i)
        EXPECT_EQ(inv.mainItems()[i].key, keys[i]);
    // The six starters take 6 of the 19 open equipment cells, which leaves 13; the material grid
    // opens with 19 cells and holds nothing yet.
    EXPECT_EQ(inv.getFreeSlotMain(), 13);
    EXPECT_EQ(inv.getFreeSlotResource(), 19);
    EXPECT_EQ(inv.maxSlotMainItem(), 52);
    EXPECT_FALSE(inv.hasFreeKey());
    EXPECT_EQ(stored()["mainItems"].size(), 6u);
}

TEST_F(InventoryTest, StackingMaterials) {
    struct Case {
        const char* name;
        std::vector<int> held; // existing stacks of "CAT"
        int freeCells;         // open cells left for new stacks
        int arriving;
        std::string after;
    };
    // With 60 as the first unfilled stack, 50 arriving units split into 40 that fill it and 10
    // that open a new cell, while the 20 further on stays as it is. With 250 units and two cells,
    // two stacks of 100 are made and 50 units are lost.
    const std::vector<Case> cases = {
        {"fits the unfilled stack", {40}, 5, 30, "70"},
        {"95 plus 10", {95}, 5, 10, "100,5"},
        {"95 plus 10, no cell", {95}, 0, 10, "100"},
        {"250 into two cells", {}, 2, 250, "100,100"},
        {"250 into three cells", {}, 3, 250, "100,100,50"},
        {"the first unfilled stack takes it", {100, 60, 20}, 2, 50, "100,100,20,10"},
        {"nothing arrives", {10}, 2, 0, "10"},
        {"negative count ignored", {10}, 2, -5, "10"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        inv.removeAllResourceItems();
        inv.removeAllScrollItems();
        // addEntry puts each stack in as given; pickUpAItem would merge them, and a start such as
        // 100, 60, 20 could not be built.
        for (int n : c.held)
            inv.addEntry(ItemFactory::makeAResItem("CAT", n));
        // Open cells include those of the held stacks: one held stack and freeCells 0 means one
        // open cell, so of 10 units arriving on 95 only 5 are kept.
        inv.setOpenSlots(TypeExtend::MATERIAL, static_cast<int>(c.held.size()) + c.freeCells);
        inv.pickUpAItem(ItemFactory::makeAResItem("CAT", c.arriving));
        EXPECT_EQ(stacks(inv.resourceItems()), c.after);
        EXPECT_EQ(stored()["resourceItems"].size(), inv.resourceItems().size()) << "saved";
    }
}

TEST_F(InventoryTest, NewStacksTakeFreshKeys) {
    inv.pickUpAItem(ItemFactory::makeAResItem("CAT", 150));
    ASSERT_EQ(inv.resourceItems().size(), 2u);
    EXPECT_NE(inv.resourceItems()[0].key, inv.resourceItems()[1].key);
    EXPECT_NE(inv.resourceItems()[0].key, "CAT|1") << "the arriving instance itself is never stored";
}

TEST_F(InventoryTest, KeysAreNeverRefused) {
    // With no open cell at all, keys still get new stacks. The first 95 make one stack; of the
    // next 210, 5 fill it and the other 205 become 100, 100 and 5.
    inv.setOpenSlots(TypeExtend::ATTRITION, 0);
    inv.pickUpAItem(ItemFactory::makeAAttrItem("SILVER-KEY", 95));
    inv.pickUpAItem(ItemFactory::makeAAttrItem("SILVER-KEY", 210));
    EXPECT_EQ(stacks(inv.attritionItems()), "100,100,100,5");
    EXPECT_EQ(inv.getAllAttrByCode("SILVER-KEY"), 305);
}

TEST_F(InventoryTest, SharedGridRefusesScrollsButFillsStacks) {
    inv.removeAllResourceItems();
    // 10 scrolls, 8 full stacks and one CAT stack of 60 use up the 19 cells, so only the CAT stack
    // can still take units.
    for (int i = 0; i < 10; ++i)
        inv.addEntry(ItemFactory::makeAScrollItem("ARMOR-TITAN-GREEN-SCROLL"));
    for (int i = 0; i < 8; ++i)
        inv.addEntry(ItemFactory::makeAResItem("VAI-THO", 100));
    inv.addEntry(ItemFactory::makeAResItem("CAT", 60));
    ASSERT_EQ(inv.getFreeSlotResource(), 0);
    inv.pickUpAItem(ItemFactory::makeAScrollItem("SHOE-TITAN-RED-SCROLL"));
    EXPECT_EQ(inv.scrollItems().size(), 10u);
    inv.pickUpAItem(ItemFactory::makeAResItem("CAT", 30));
    EXPECT_EQ(inv.getAllResByCode("CAT"), 90);
    inv.pickUpAItem(ItemFactory::makeAResItem("CAT", 30));
    EXPECT_EQ(inv.getAllResByCode("CAT"), 100) << "the 20 without a cell are lost";
    // Equipment is refused the same way once its grid is full.
    inv.setOpenSlots(TypeExtend::MAIN, 6);
    inv.pickUpAItem(ItemFactory::makeAMainItem("RING-TITAN-RED"));
    EXPECT_EQ(inv.mainItems().size(), 6u);
}

TEST_F(InventoryTest, TakingUnitsWalksFromTheLastStack) {
    struct Case {
        const char* name;
        std::vector<int> held;
        int take;
        std::string resAfter;  // minusResourceItem keeps emptied stacks
        std::string keysAfter; // minusAttrItem clears them
    };
    // Units are taken from the back of the list: 50 out of 100 and 30 first empties the 30, then
    // takes 20 from the 100 and leaves 80. Asking for more than is held stops at zero.
    const std::vector<Case> cases = {
        {"inside the last stack", {100, 30}, 20, "100,10", "100,10"},
        {"empties the last stack", {100, 30}, 50, "80,0", "80"},
        {"exactly all", {100, 30}, 130, "0,0", ""},
        {"more than held", {100, 30}, 500, "0,0", ""},
        {"nothing", {100, 30}, 0, "100,30", "100,30"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        inv.removeAllResourceItems();
        inv.removeAllAttritionItems();
        for (int n : c.held) {
            inv.addEntry(ItemFactory::makeAResItem("DA-THU", n));
            inv.addEntry(ItemFactory::makeAAttrItem("GOLDEN-KEY", n));
        }
        inv.addEntry(ItemFactory::makeAResItem("CAT", 7)); // another material is untouched
        // With the saved text removed, the key exists again only if a call below writes it:
        // minusResourceItem must not, while minusAttrItem must, since stored() is read right after
        // it.
        PlayerPrefs::deleteKey("Inventory");
        inv.minusResourceItem("DA-THU", c.take);
        EXPECT_FALSE(PlayerPrefs::hasKey("Inventory")) << "the caller saves";
        inv.minusAttrItem("GOLDEN-KEY", c.take);
        EXPECT_EQ(stacks(inv.resourceItems()), c.resAfter + (c.resAfter.empty() ? "" : ",") + "7");
        EXPECT_EQ(stacks(inv.attritionItems()), c.keysAfter);
        EXPECT_EQ(stored()["attritionItems"].size(), inv.attritionItems().size());
        inv.clearResList();
        EXPECT_EQ(inv.getAllResByCode("DA-THU"), std::max(0, 130 - c.take));
    }
}

TEST_F(InventoryTest, ExtendSlotStopsAtTheCap) {
    struct Case {
        TypeExtend type;
        int open;
        int add;
        int after;
    };
    // 45 plus 50 would be 95 and is cut to 52; 19 plus 10 stays under the cap and gives 29; a grid
    // already at 52 stays there.
    for (const Case& c : {Case{TypeExtend::MAIN, 45, 50, 52}, Case{TypeExtend::MATERIAL, 19, 10, 29},
                          Case{TypeExtend::ATTRITION, 52, 5, 52}}) {
        for (TypeExtend grid : {TypeExtend::MAIN, TypeExtend::MATERIAL, TypeExtend::ATTRITION})
            inv.setOpenSlots(grid, c.open);
        inv.extendSlot(c.type, c.add);
        const int got = c.type == TypeExtend::MAIN       ? inv.currentOpenSlotMainItem()
                        : c.type == TypeExtend::MATERIAL ? inv.currentOpenSlotResource()
                                                         : inv.currentOpenSlotAttrition();
        EXPECT_EQ(got, c.after);
    }
    inv.extendSlot(static_cast<TypeExtend>(9), 5);
    EXPECT_EQ(stored()["currentOpenSlotMainItem"], 52);
}

TEST_F(InventoryTest, FreeKeys) {
    // The first argument is the kind, 0 to 2, and the second is the value to set, not an amount to
    // add: 1 and then 0 leaves no free key.
    inv.addFreeKey(1, 1);
    EXPECT_TRUE(inv.hasFreeKey());
    EXPECT_EQ(stored()["freeKey"], nlohmann::json::parse("[0,1,0]"));
    inv.addFreeKey(1, 0);
    EXPECT_FALSE(inv.hasFreeKey());
    inv.addFreeKey(3, 1); // no such kind: logged, nothing set
    EXPECT_FALSE(inv.hasFreeKey());
    EXPECT_EQ(errors.size(), 1u);
}

TEST_F(InventoryTest, LookupsByKeyAndCode) {
    EXPECT_EQ(inv.getMainItemByKey("SHOE-TITAN-WHITE|4")->code, "SHOE-TITAN-WHITE");
    EXPECT_EQ(inv.getMainItemByKey("SHOE-TITAN-WHITE|9"), nullptr);
    EXPECT_EQ(inv.getIDMainItemByCode("PANTS-TITAN-WHITE"), 4);
    EXPECT_EQ(inv.getIDMainItemByCode("PANTS-TITAN-RED"), -1);
    inv.pickUpAItem(ItemFactory::makeAResItem("LONG-VU", 20));
    EXPECT_NE(inv.getResbyKey(inv.resourceItems()[0].key), nullptr);
    EXPECT_EQ(inv.getAttbyKey("LONG-VU|1"), nullptr);
    EXPECT_EQ(inv.getAllResByCode(""), 0) << "an empty code matches nothing";
}

TEST_F(InventoryTest, RoundTripOfEveryKind) {
    // The returned pointer reaches the held piece itself, so this write changes the inventory but
    // saves nothing. It has to come before the calls below, which save the new level along with
    // their own changes.
    inv.getMainItemByKey(inv.mainItems()[2].key)->level = 7;
    inv.pickUpAItem(ItemFactory::makeAResItem("DRAGON-ENERGY", 130));
    inv.pickUpAItem(ItemFactory::makeAScrollItem("PANTS-TITAN-BLUE-SCROLL"));
    inv.pickUpAItem(ItemFactory::makeAAttrItem("DIAMOND-KEY", 4));
    inv.extendSlot(TypeExtend::MATERIAL, 3);
    inv.addFreeKey(2, 1);

    Inventory loaded;
    loaded.loadFromPref();
    EXPECT_EQ(loaded.toJson(), inv.toJson());
    ASSERT_EQ(loaded.mainItems().size(), 6u);
    EXPECT_EQ(loaded.mainItems()[2].level, 7);
    EXPECT_EQ(loaded.mainItems()[2].key, "AMULET-TITAN-WHITE|3");
    ASSERT_EQ(loaded.resourceItems().size(), 2u);
    EXPECT_EQ(loaded.resourceItems()[1].number, 30);
    ASSERT_EQ(loaded.scrollItems().size(), 1u);
    EXPECT_EQ(loaded.scrollItems()[0].code, "PANTS-TITAN-BLUE-SCROLL");
    ASSERT_EQ(loaded.attritionItems().size(), 1u);
    EXPECT_EQ(loaded.attritionItems()[0].number, 4);
    EXPECT_EQ(loaded.currentOpenSlotResource(), 22);
    EXPECT_EQ(loaded.freeKey()[2], 1);

    // Members by the instance's field names, nothing else.
    const nlohmann::json j = stored();
    EXPECT_EQ(j["mainItems"][0],
              nlohmann::json::parse(R"({"code":"ARMOR-TITAN-WHITE","key":"ARMOR-TITAN-WHITE|1","level":0})"));
    EXPECT_EQ(j["scrollItems"][0].size(), 2u);
    EXPECT_EQ(j["attritionItems"][0]["number"], 4);
}

TEST_F(InventoryTest, HeldCodeWithoutDefinitionIsSkipped) {
    nlohmann::json j = stored();
    j["mainItems"].push_back({{"code", "HELMET-TITAN-RED"}, {"key", "HELMET-TITAN-RED|9"}, {"level", 2}});
    j["resourceItems"].push_back({{"code", "MOON-DUST"}, {"key", "MOON-DUST|1"}, {"number", 5}});
    j["resourceItems"].push_back({{"code", "CAT"}, {"key", "CAT|2"}, {"number", 5}});
    PlayerPrefs::setString("Inventory", j.dump());

    Inventory loaded;
    loaded.loadFromPref();
    EXPECT_EQ(loaded.mainItems().size(), 6u);
    ASSERT_EQ(loaded.resourceItems().size(), 1u);
    EXPECT_EQ(loaded.resourceItems()[0].code, "CAT");
    // One error line per skipped entry, with equipment before materials because the load handles
    // the lists in that order.
    ASSERT_EQ(errors.size(), 2u);
    EXPECT_NE(errors[0].find("HELMET-TITAN-RED"), std::string::npos);
    EXPECT_NE(errors[1].find("MOON-DUST"), std::string::npos);
}

TEST_F(InventoryTest, ItemWithoutCodeIsDropped) {
    // The factory returns items with an empty code when an index or colour range matches nothing,
    // so the inventory has to turn them away; each one logs an error.
    inv.pickUpAItem(ResourceItemInven{});
    inv.pickUpAItem(ScrollItemInven{});
    EXPECT_TRUE(inv.resourceItems().empty());
    EXPECT_TRUE(inv.scrollItems().empty());
    EXPECT_EQ(errors.size(), 2u);
}
