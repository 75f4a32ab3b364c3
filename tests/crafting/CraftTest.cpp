/*
 * Checks the crafting rules on the inventory itself, without a screen: which stacks pay, what
 * piece is made, and that a refusal changes nothing. A test sets the scroll's recipe in the loaded
 * catalogue, puts material stacks and a scroll into the inventory, and calls canCraft() and
 * craft() on the scroll entry. A craft leaves emptied stacks in the list with the number 0, and
 * clearResList() has to follow to remove them.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "model/holder/DataHolder.h"
#include "model/items/MainItemsDefine.h"
#include "model/items/ScrollItem.h"
#include "model/progression/Inventory.h"
#include "model/progression/ItemFactory.h"
#include "model/progression/ScrollItemInven.h"
#include "platform/store/PlayerPrefs.h"
#include "support/TestEngine.h"

namespace {

const std::string scrollCode = "ARMOR-TITAN-GREEN-SCROLL";

// A started game holding one armor scroll whose recipe the test sets.
class CraftTest : public ::testing::Test {
  public:
    Inventory& inv() { return *t.holder().inventory(); }
    // Returns the catalogue's own entry, not a copy, so a change to it applies to the crafts that
    // follow.
    ScrollItem& recipe() {
        for (ScrollItem& s : t.holder().mainItemsDefine()->scrollItems)
            if (s.code == scrollCode) return s;
        throw std::logic_error("no scroll " + scrollCode);
    }
    // The reference points into the held list and ends when a craft removes the scroll; a test
    // that needs the entry longer takes a copy.
    const ScrollItemInven& giveScroll() {
        inv().pickUpAItem(ItemFactory::makeAScrollItem(scrollCode));
        return inv().scrollItems().back();
    }
    // Material stacks as they are held, e.g. {100, 10}, each its own stack.
    void giveStacks(const std::string& code, const std::vector<int>& numbers) {
        for (int n : numbers)
            inv().addEntry(ItemFactory::makeAResItem(code, n));
        inv().save();
    }
    // Keeps the list's order and includes stacks at 0, so a test can see which stack paid.
    std::vector<int> stacksOf(const std::string& code) {
        std::vector<int> out;
        for (const ResourceItemInven& r : inv().resourceItems())
            if (r.code == code) out.push_back(r.number);
        return out;
    }

    TestEngine t;
};

} // namespace

TEST_F(CraftTest, TakesEachMaterialFromTheLastStackBackwards) {
    // In the first row the last stack gives its 10 and the one before it the other 20, which
    // leaves {80, 0}. In the last row 5 and 100 cover the 105, and the first stack is not touched.
    const struct {
        std::vector<int> held;
        int need;
        std::vector<int> taken;   // right after the craft: emptied stacks stay
        std::vector<int> cleared; // after clearResList
    } cases[] = {
        {{100, 10}, 30, {80, 0}, {80}},
        {{30}, 30, {0}, {}},
        {{50, 50}, 30, {50, 20}, {50, 20}},
        {{100, 100, 5}, 105, {100, 0, 0}, {100}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE("need " + std::to_string(c.need));
        inv().removeAllResourceItems();
        inv().removeAllScrollItems();
        recipe().costRes = {{"VAI-THO", c.need}};
        giveStacks("VAI-THO", c.held);
        const ScrollItemInven scroll = giveScroll();
        ASSERT_TRUE(scroll.canCraft());
        ASSERT_TRUE(scroll.craft());
        EXPECT_EQ(stacksOf("VAI-THO"), c.taken);
        inv().clearResList();
        EXPECT_EQ(stacksOf("VAI-THO"), c.cleared);
    }
}

TEST_F(CraftTest, MakesAFreshLevelZeroPieceAndUsesTheScrollUp) {
    recipe().costRes = {{"VAI-THO", 10}, {"THAO-MOC", 10}};
    giveStacks("VAI-THO", {10});
    giveStacks("THAO-MOC", {10});
    const int counter = PlayerPrefs::getInt("MAINITEM_ID");
    const ScrollItemInven& held = giveScroll();
    // Counted while the two material stacks and the scroll still take their cells.
    const int freeResource = inv().getFreeSlotResource();

    // The held instance itself: the craft removes it and must not read it afterwards.
    ASSERT_TRUE(held.craft());
    EXPECT_TRUE(inv().scrollItems().empty());
    EXPECT_EQ(stacksOf("VAI-THO"), std::vector<int>{0});
    inv().clearResList();
    // Two emptied stacks and the used scroll: scrolls take cells of the same grid as materials.
    EXPECT_EQ(inv().getFreeSlotResource(), freeResource + 3);
    const MainItemInven& piece = inv().mainItems().back();
    EXPECT_EQ(piece.code, "ARMOR-TITAN-GREEN");
    EXPECT_EQ(piece.level, 0);
    // The number after the bar is the stored counter raised by one, which keeps the keys of equal
    // pieces apart.
    EXPECT_EQ(piece.key, "ARMOR-TITAN-GREEN|" + std::to_string(counter + 1));

    // Stored: the piece is there and the scroll is not.
    Inventory stored;
    // A second inventory knows only what was stored, and the test makes no save of its own after
    // the craft.
    stored.loadFromPref();
    EXPECT_NE(stored.getMainItemByKey(piece.key), nullptr);
    EXPECT_TRUE(stored.scrollItems().empty());
}

TEST_F(CraftTest, EachRefusalChangesNothing) {
    // A copy, because the cases change the shared recipe and each one must start from the authored
    // one.
    const ScrollItem authored = recipe();
    // canCraft() looks at the materials only. A full grid, a scroll not held and an unknown
    // product still give true there, and craft() itself has to refuse them.
    const struct {
        const char* name;
        void (*prepare)(CraftTest&, ScrollItemInven&);
        bool canCraft;
        const char* refusal;
    } cases[] = {
        {"one unit short", [](CraftTest& f, ScrollItemInven&) { f.recipe().costRes[1].cost = 11; }, false,
         "NOT_ENOUGHT_RES"},
        {"a material named twice",
         [](CraftTest& f, ScrollItemInven&) {
             // Each line of 6 alone fits the 10 held, but together they need 12, so needs for the
             // same material must be added up.
             f.recipe().costRes = {{"VAI-THO", 6}, {"VAI-THO", 6}};
         },
         false, "NOT_ENOUGHT_RES"},
        {"no free equipment cell",
         [](CraftTest& f, ScrollItemInven&) {
             // As many open cells as pieces held leaves none free.
             f.inv().setOpenSlots(TypeExtend::MAIN, static_cast<int>(f.inv().mainItems().size()));
         },
         true, "NO_FREE_SLOT"},
        {"a scroll not held", [](CraftTest&, ScrollItemInven& s) { s.key += "0"; }, true, "NOT_EXIST"},
        {"a product not in the catalogue",
         [](CraftTest& f, ScrollItemInven&) { f.recipe().codeProduct = "ARMOR-TITAN-NONE"; }, true,
         "NOT_EXIST"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        recipe() = authored;
        inv().removeAllResourceItems();
        inv().removeAllScrollItems();
        inv().setOpenSlots(TypeExtend::MAIN, 19);
        giveStacks("VAI-THO", {10});
        giveStacks("THAO-MOC", {10});
        // A copy, so a case can alter its key while the held scroll stays as it is.
        ScrollItemInven scroll = giveScroll();
        c.prepare(*this, scroll);
        const std::string before = PlayerPrefs::getString("Inventory");
        const int counter = PlayerPrefs::getInt("MAINITEM_ID");

        EXPECT_EQ(scroll.canCraft(), c.canCraft);
        const Outcome<> r = scroll.craft();
        ASSERT_FALSE(r);
        EXPECT_EQ(refusalCode(r.error()), c.refusal);
        EXPECT_EQ(PlayerPrefs::getString("Inventory"), before);
        // Holds even where only the second material is short: nothing is taken before every need
        // is checked.
        EXPECT_EQ(stacksOf("VAI-THO"), std::vector<int>{10});
        EXPECT_EQ(inv().scrollItems().size(), 1u);
        // A refused craft must not use up a piece number either.
        EXPECT_EQ(PlayerPrefs::getInt("MAINITEM_ID"), counter);
    }
}
