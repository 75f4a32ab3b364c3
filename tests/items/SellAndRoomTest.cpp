/*
 * Checks trading against a whole engine: selling items for gold, buying cells for ruby, and
 * keeping the inventory across restarts. A sale names a held item by key and either pays its
 * catalogue price per unit or returns a refusal and changes nothing. The sale tests set the gold
 * first, so the balance afterwards can be stated exactly. The restart test builds three engines in
 * turn on one store.
 */
#include <gtest/gtest.h>

#include "model/holder/DataHolder.h"
#include "model/items/MainItemsDefine.h"
#include "model/progression/Extend.h"
#include "model/progression/Inventory.h"
#include "model/progression/ItemFactory.h"
#include "model/progression/PlayerData.h"
#include "platform/store/MemoryPrefs.h"
#include "support/PlayerSetup.h"
#include "support/TestEngine.h"

namespace {

class SellAndRoomTest : public ::testing::Test {
  protected:
    DataHolder& h() { return t.holder(); }
    Inventory& inv() { return *t.holder().inventory(); }
    PlayerData& player() { return *t.holder().playerData(); }
    // Reads the price from the catalogue, so the tests still hold when a price changes. The code
    // must be one the catalogue has, since the returned pointer is followed directly.
    int sellValueOf(const std::string& code) { return h().mainItemsDefine()->getResByCode(code)->sellValue; }

    TestEngine t;
};

// Turns a success into an empty string, so a table can hold the expected result of either outcome
// as plain text.
std::string errorOf(const Outcome<>& r) {
    return r ? "" : std::string(refusalCode(r.error()));
}

} // namespace

TEST_F(SellAndRoomTest, SellingPartOfAStack) {
    struct Case {
        const char* name;
        int stack;
        int sell;
        int left; // -1: the stack is gone
        const char* error;
    };
    const std::vector<Case> cases = {
        {"part of a stack", 100, 30, 70, ""},
        {"the whole stack", 30, 30, -1, ""},
        {"more than the stack", 30, 31, 30, "NOT_EXIST"},
        {"nothing", 30, 0, 30, "NOT_EXIST"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        inv().removeAllResourceItems();
        inv().pickUpAItem(ItemFactory::makeAResItem("VAI-THO", c.stack));
        // The key is read back from the list because pickUpAItem stores new stacks under fresh
        // keys, not under that of the item passed in.
        const std::string key = inv().resourceItems()[0].key;
        setUpPlayer(player(), {{"gold", 0}});
        EXPECT_EQ(errorOf(inv().sellAItem(ItemFactory::makeASellRes(key, "VAI-THO", c.sell))), c.error);
        // An expected error text that is not empty means a refused sale, which must pay nothing.
        const int paid = c.error[0] ? 0 : c.sell * sellValueOf("VAI-THO");
        EXPECT_EQ(player().gold(), paid);
        // Looked up again after the sale, as selling the whole stack removes it.
        ResourceItemInven* s = inv().getResbyKey(key);
        if (c.left < 0) {
            EXPECT_EQ(s, nullptr);
        } else {
            ASSERT_NE(s, nullptr);
            EXPECT_EQ(s->number, c.left);
        }
    }
}

TEST_F(SellAndRoomTest, UnknownStackPaysNothing) {
    setUpPlayer(player(), {{"gold", 10}});
    EXPECT_EQ(errorOf(inv().sellAItem(ItemFactory::makeASellRes("CAT|999", "CAT", 5))), "NOT_EXIST");
    EXPECT_EQ(errorOf(inv().sellAItem(ItemFactory::makeASellAtt("SILVER-KEY|999", "SILVER-KEY", 1))),
              "NOT_EXIST");
    // This ring was made but never picked up, so its key matches no held piece.
    EXPECT_EQ(errorOf(inv().sellAItem(ItemFactory::makeAMainItem("RING-TITAN-RED"))), "NOT_EXIST");
    EXPECT_EQ(player().gold(), 10);
}

TEST_F(SellAndRoomTest, SellingKeysScrollsAndEquipment) {
    setUpPlayer(player(), {{"gold", 0}});
    inv().pickUpAItem(ItemFactory::makeAAttrItem("GOLDEN-KEY", 5));
    const AttritionItemInven keys = inv().attritionItems()[0];
    EXPECT_TRUE(inv().sellAItem(ItemFactory::makeASellAtt(keys.key, keys.code, 5)));
    EXPECT_TRUE(inv().attritionItems().empty());
    const int keyGold = 5 * h().mainItemsDefine()->getAttrByCode("GOLDEN-KEY")->sellValue;
    EXPECT_EQ(player().gold(), keyGold);

    inv().pickUpAItem(ItemFactory::makeAScrollItem("RING-TITAN-BLUE-SCROLL"));
    EXPECT_TRUE(inv().sellAItem(inv().scrollItems()[0]));
    EXPECT_TRUE(inv().scrollItems().empty());
    EXPECT_EQ(player().gold(),
              keyGold + h().mainItemsDefine()->getScrollByCode("RING-TITAN-BLUE-SCROLL")->sellValue);

    // A worn ring sold keeps its key in the slot; the slot then names no piece, and the next
    // recalculation stops counting it without failing.
    const int atkWorn = player().atk();
    // A copy, because the sale takes the piece out of the list and its key is still needed below.
    const MainItemInven ring = *inv().getMainItemByKey("RING-TITAN-WHITE|2");
    ASSERT_TRUE(player().isEquipped(MainItemType::RING, ring.key));
    EXPECT_EQ(errorOf(inv().sellAItem(ring)), "");
    EXPECT_EQ(inv().getMainItemByKey(ring.key), nullptr);
    EXPECT_EQ(player().ringSlot(), ring.key);
    EXPECT_EQ(player().getItemByType(MainItemType::RING), nullptr);
    player().reCalStat();
    EXPECT_LE(player().atk(), atkWorn);
}

TEST_F(SellAndRoomTest, BuyingRoom) {
    struct Case {
        TypeExtend type;
        int open;
        int number;
        int ruby;
        bool bought;
        int rubyAfter;
        int openAfter;
    };
    // 50 cells cost 300 ruby, and 10 cost 80, as 100 falls to 20. In the first row 45 plus 50
    // would be 95, so only 7 cells are gained up to the cap of 52. A refused purchase leaves both
    // ruby and cells as they were.
    const std::vector<Case> cases = {
        {TypeExtend::MAIN, 45, 50, 300, true, 0, 52}, // past the cap costs the full price
        {TypeExtend::MATERIAL, 19, 10, 100, true, 20, 29},
        {TypeExtend::ATTRITION, 19, 50, 299, false, 299, 19},
        {TypeExtend::MATERIAL, 19, 5, 79, false, 79, 19},
    };
    for (const Case& c : cases) {
        for (TypeExtend grid : {TypeExtend::MAIN, TypeExtend::MATERIAL, TypeExtend::ATTRITION})
            inv().setOpenSlots(grid, c.open);
        setUpPlayer(player(), {{"ruby", c.ruby}});
        Extend panel;
        panel.select(c.type);
        EXPECT_EQ(panel.buySlot(c.number), c.bought);
        EXPECT_EQ(player().ruby(), c.rubyAfter);
        const int open = c.type == TypeExtend::MAIN       ? inv().currentOpenSlotMainItem()
                         : c.type == TypeExtend::MATERIAL ? inv().currentOpenSlotResource()
                                                          : inv().currentOpenSlotAttrition();
        EXPECT_EQ(open, c.openAfter);
    }
}

// The start-up load already finds the catalogue: a stored code it lacks is dropped and logged there.
TEST(InventoryStartUpTest, SecondStartKeepsTheInventoryAndSkipsUnknownCodes) {
    // Held outside the blocks, so the store outlives the first engine and can be handed to the
    // next ones.
    std::shared_ptr<MemoryPrefs> prefs;
    std::string before;
    {
        TestEngine first;
        Inventory& inv = *first.holder().inventory();
        inv.pickUpAItem(ItemFactory::makeAResItem("CAT", 40));
        inv.pickUpAItem(ItemFactory::makeAScrollItem("PANTS-TITAN-RED-SCROLL"));
        before = inv.toJson();
        prefs = first.prefs();
    }
    {
        TestEngine second(TestEngine::Options{.prefs = prefs});
        EXPECT_EQ(second.holder().inventory()->toJson(), before);
        EXPECT_EQ(second.holder().playerData()->getItemByType(MainItemType::GLOVER)->key,
                  "GLOVER-TITAN-WHITE|6");
        Inventory& inv = *second.holder().inventory();
        // A code the catalogue lacks is accepted at this point: the list grows to 7 pieces and is
        // saved that way, and the next load drops the piece.
        inv.pickUpAItem(ItemFactory::makeAMainItem("CROWN-OF-NOTHING"));
        ASSERT_EQ(inv.mainItems().size(), 7u);
    }
    TestEngine third(TestEngine::Options{.prefs = prefs});
    EXPECT_EQ(third.holder().inventory()->toJson(), before);
    int logged = 0;
    for (const std::string& line : third.logLines())
        if (line.find("CROWN-OF-NOTHING") != std::string::npos) ++logged;
    EXPECT_EQ(logged, 1);
}
