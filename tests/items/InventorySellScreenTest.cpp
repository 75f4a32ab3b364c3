/*
 * Sells items through their info panels and the confirmation popup, then checks gold, inventory,
 * cells and stats. One test sells part or the whole of a stack with the slider, going through its
 * cases on a single open screen. The other runs once per kind of owned item, each time from a new
 * game, and covers a piece that is being worn. In both, the info panel's button opens the
 * confirmation, and the gold changes when that is accepted.
 */
#include "InventoryScreenFixture.h"
#include "model/items/CustomInt.h"
#include "model/progression/ItemFactory.h"
#include "platform/ui/Slider.h"
#include "support/PlayerSetup.h"
#include "ui/inventory/AttrItemInfoPanel.h"
#include "ui/inventory/MainItemInfoPanel.h"
#include "ui/inventory/ResItemInfoPanel.h"
#include "ui/inventory/ScrollItemInfoPanel.h"
#include "ui/inventory/SellPop.h"

namespace {
class InventorySellScreenTest : public InventoryScreenFixture {};
} // namespace

TEST_F(InventorySellScreenTest, SellingPartOfAStackWithTheSlider) {
    struct Case {
        const char* name;
        bool key; // a consumable stack, else a material
        int stack;
        float slide; // where the slider is moved
        int sold;
        int left; // 0: the stack is gone
    };
    // The slider is held between 1 and the stack: 500 on a stack of 30 sells 30 and leaves none,
    // and -4 sells 1 and leaves 29. A sale of nothing cannot be chosen.
    const std::vector<Case> cases = {
        {"part of a material stack", false, 100, 30, 30, 70},
        {"a whole material stack", false, 30, 30, 30, 0},
        {"the slider stops at the stack", false, 30, 500, 30, 0},
        {"the slider stops at one", false, 30, -4, 1, 29},
        {"part of a key stack", true, 5, 2, 2, 3},
    };
    openScreen();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Clears what the case before left unsold; otherwise the new stack might not be in cell 0
        // and the held count would be off.
        inv().removeAllResourceItems();
        inv().removeAllAttritionItems();
        const std::string code = c.key ? "SILVER-KEY" : "VAI-THO";
        if (c.key)
            inv().pickUpAItem(ItemFactory::makeAAttrItem(code, c.stack));
        else
            inv().pickUpAItem(ItemFactory::makeAResItem(code, c.stack));
        InventoryManager::refresh();
        // The unit price comes from the catalogue, so the expected sums follow the authored data.
        const int unit =
            c.key ? define().getAttrByCode(code)->sellValue : define().getResByCode(code)->sellValue;
        setUpPlayer(player(), {{"gold", 1000}});
        InventoryGrid* grid = c.key ? screen->parts().attrGrid : screen->parts().matGrid;
        // Both panels are handled through their common base, which lets one set of checks serve
        // materials and keys.
        StackInfoPanel* pop = c.key ? static_cast<StackInfoPanel*>(manager->parts().attrItemInfoPop)
                                    : static_cast<StackInfoPanel*>(manager->parts().resItemInfoPop);
        screen->openTab(c.key ? TypeExtend::ATTRITION : TypeExtend::MATERIAL);
        ASSERT_TRUE(grid->slots()[0]->parts().button->click());
        ASSERT_TRUE(shown(pop));
        EXPECT_EQ(pop->stackParts().slider->minValue(), 1.0f);
        EXPECT_EQ(pop->stackParts().slider->maxValue(), static_cast<float>(c.stack));
        EXPECT_EQ(pop->stackParts().slider->value(), 1.0f);
        pop->stackParts().slider->setValue(c.slide);
        EXPECT_EQ(pop->stackParts().numberTxt->text(),
                  std::to_string(c.sold) + "/" + std::to_string(c.stack));
        EXPECT_EQ(pop->infoParts().sellValueTxt->text(), "Sell for :" + std::to_string(c.sold * unit));

        ASSERT_TRUE(pop->infoParts().sellBtn->click());
        SellPop* sellPop = manager->parts().sellPop;
        ASSERT_TRUE(shown(sellPop));
        EXPECT_EQ(sellPop->parts().priceTxt->text(), std::to_string(c.sold * unit));
        EXPECT_EQ(player().gold(), 1000) << "nothing is paid before the confirmation";
        ASSERT_TRUE(sellPop->parts().sellBtn->click());
        // A second press while it closes sells nothing more.
        sellPop->parts().sellBtn->click();
        // This call goes past the button, so the popup itself has to refuse a second sale, not
        // merely its button.
        sellPop->sell();
        // With "VAI-THO" at 5 gold apiece, selling 30 takes 1000 to 1150; a sale counted twice
        // would show 1300.
        EXPECT_EQ(player().gold(), 1000 + c.sold * unit);
        EXPECT_EQ(screen->parts().goldTxt->text(), CustomInt::toString(player().gold()));
        const int held = c.key ? inv().getAllAttrByCode(code) : inv().getAllResByCode(code);
        EXPECT_EQ(held, c.left);
        // Read before settle(), so the grid must already be up to date while the popups are still
        // closing.
        std::vector<ItemSlotUI*> cells = filled(grid);
        if (c.left == 0) {
            EXPECT_TRUE(cells.empty());
        } else {
            ASSERT_EQ(cells.size(), 1u);
            EXPECT_EQ(cells[0]->parts().numberTxt->text(), std::to_string(c.left));
        }
        settle();
        EXPECT_FALSE(shown(pop));
        EXPECT_FALSE(shown(sellPop));
    }
}

namespace {
struct OwnedCase {
    const char* name;
    const char* code;
    bool scroll;
    bool worn; // the piece is the one in its slot
};
// GoogleTest finds this by the argument's namespace, so it has to stay beside OwnedCase; it makes
// failures print the case's name instead of raw bytes.
void PrintTo(const OwnedCase& c, std::ostream* os) {
    *os << c.name;
}
class SellOwnedTest : public InventoryScreenFixture, public ::testing::WithParamInterface<OwnedCase> {};
} // namespace

// Each case starts from a new game: the starters worn and nothing else held.
TEST_P(SellOwnedTest, SellingFromTheInfoPanel) {
    const OwnedCase& c = GetParam();
    // The worn case adds nothing, because a new game already holds and wears that armor.
    if (c.scroll)
        inv().pickUpAItem(ItemFactory::makeAScrollItem(c.code));
    else if (!c.worn)
        inv().pickUpAItem(ItemFactory::makeAMainItem(c.code));
    const NItem* d = c.scroll ? static_cast<const NItem*>(define().getScrollByCode(c.code))
                              : static_cast<const NItem*>(define().getMainByCode(c.code));
    const std::string armorSlot = player().armorSlot();
    const int def = player().def();
    const int gold = player().gold();
    openScreen();
    if (c.scroll) screen->openMatTab();
    InventoryGrid* grid = c.scroll ? screen->parts().matGrid : screen->parts().mainGrid;
    // The scroll is the sole material and the worn armor the first starter, so both are in cell 0;
    // an added piece follows the six starters in cell 6.
    ItemSlotUI* cell = c.scroll || c.worn ? grid->slots()[0] : grid->slots()[6];
    ASSERT_EQ(cell->code(), c.code);
    // Copied before the sale, as the cell no longer stands for this item afterwards.
    const std::string key = cell->key();
    ASSERT_TRUE(cell->parts().button->click());
    ItemInfoPanel* pop = c.scroll ? static_cast<ItemInfoPanel*>(manager->parts().scrollItemInfoPop)
                                  : static_cast<ItemInfoPanel*>(manager->parts().mainItemInfoPop);
    ASSERT_TRUE(pop->infoParts().sellBtn->click());
    EXPECT_EQ(manager->parts().sellPop->parts().priceTxt->text(), std::to_string(d->sellValue));
    ASSERT_TRUE(manager->parts().sellPop->parts().sellBtn->click());
    settle();
    EXPECT_FALSE(shown(pop));
    EXPECT_FALSE(shown(manager->parts().sellPop));

    EXPECT_EQ(player().gold(), gold + d->sellValue);
    for (const ItemSlotUI* s : filled(grid))
        EXPECT_NE(s->key(), key);
    // Selling never changes the slots: a worn piece's key stays in its slot, which shows empty.
    EXPECT_EQ(player().armorSlot(), armorSlot);
    if (c.worn) {
        // The slot's key now matches no held piece, so the lookup gives null although armorSlot()
        // is not "EMPTY". Code that needs the worn piece has to go by this lookup and test for
        // null.
        EXPECT_EQ(player().getItemByType(MainItemType::ARMOR), nullptr);
        EXPECT_EQ(screen->parts().equipSlots[0]->state(), ItemSlotUI::State::Open);
        EXPECT_FALSE(screen->parts().equipSlots[0]->parts().button->click());
        // Its bonus has left the stats.
        EXPECT_LT(player().def(), def);
        EXPECT_EQ(screen->parts().defTxt->text(), std::to_string(player().def()));
        // A panel still holding the sold piece offers nothing to do with it.
        MainItemInven ghost;
        // The ghost has the code and key of the sold piece but is not in the inventory, so the
        // panel must check that the key is still held before it enables its buttons.
        ghost.code = c.code;
        ghost.key = key;
        manager->showMainItemInfoPop(&ghost);
        EXPECT_FALSE(manager->parts().mainItemInfoPop->parts().equipBtn->click());
        EXPECT_FALSE(manager->parts().mainItemInfoPop->infoParts().sellBtn->click());
        EXPECT_EQ(player().armorSlot(), armorSlot);
    } else {
        // A scroll or an unworn piece adds nothing to the stats, so selling it leaves the defence
        // as it was.
        EXPECT_EQ(player().def(), def);
        EXPECT_EQ(screen->parts().equipSlots[0]->key(), armorSlot);
    }
}

// The case name becomes part of the test name, so it has to be unique and made of letters, digits
// or underscores.
INSTANTIATE_TEST_SUITE_P(Owned, SellOwnedTest,
                         ::testing::Values(OwnedCase{"unworn", "ARMOR-TITAN-GREEN", false, false},
                                           OwnedCase{"worn", "ARMOR-TITAN-WHITE", false, true},
                                           OwnedCase{"scroll", "ARMOR-TITAN-GREEN-SCROLL", true, false}),
                         [](const auto& info) { return std::string(info.param.name); });
