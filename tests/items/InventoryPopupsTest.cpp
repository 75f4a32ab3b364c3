/*
 * Presses through the popup that sells inventory room and the notice shown when the inventory is
 * full. Both tests walk a table of cases over popups that are built once and reused, so a case has
 * to leave them closed, with settle() letting the closing time pass. The first sets rubies and
 * open cells, buys, and compares both afterwards; the second compares the notice's text and counts
 * how often its action runs.
 */
#include "InventoryScreenFixture.h"
#include "support/PlayerSetup.h"
#include "ui/inventory/ExtendPopup.h"
#include "ui/inventory/OutOfSlotItemPopup.h"

namespace {
class InventoryPopupsTest : public InventoryScreenFixture {};
} // namespace

TEST_F(InventoryPopupsTest, BuyingRoomWithAndWithoutEnoughRuby) {
    struct Case {
        const char* name;
        TypeExtend grid;
        int openBefore;
        int ruby;
        size_t button; // 0: +10 cells, 1: +50 cells
        int rubyAfter;
        int openAfter;
        bool refused;
    };
    // Ten cells cost 80 rubies and fifty cost 300. From 19 cells and 100 rubies the first case
    // ends at 29 and 20. In the second, 45 + 50 would be 95 but stops at 52, and the full 300 is
    // still paid. The refused cases are one ruby short, at 79 and 299, and must change nothing.
    const std::vector<Case> cases = {
        {"ten equipment cells", TypeExtend::MAIN, 19, 100, 0, 20, 29, false},
        {"fifty material cells, capped", TypeExtend::MATERIAL, 45, 300, 1, 0, 52, false},
        {"consumable cells", TypeExtend::ATTRITION, 19, 80, 0, 0, 29, false},
        {"too few rubies", TypeExtend::MAIN, 19, 79, 0, 79, 19, true},
        {"too few for fifty", TypeExtend::MATERIAL, 19, 299, 1, 299, 19, true},
    };
    openScreen();
    NotificationPopup* message = NotificationPopup::current();
    ASSERT_NE(message, nullptr);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        inv().setOpenSlots(c.grid, c.openBefore);
        setUpPlayer(player(), {{"ruby", c.ruby}});
        screen->openTab(c.grid);
        InventoryGrid* grid = c.grid == TypeExtend::MAIN       ? screen->parts().mainGrid
                              : c.grid == TypeExtend::MATERIAL ? screen->parts().matGrid
                                                               : screen->parts().attrGrid;
        // click() reports whether the button took the press, so this also proves that a grid below
        // 52 cells offers the purchase.
        ASSERT_TRUE(grid->parts().extendBtn->click());
        ExtendPopup* pop = screen->parts().extendPop;
        ASSERT_TRUE(shown(pop));
        EXPECT_EQ(pop->parts().slotTxt->text(), std::to_string(c.openBefore) + "/52");
        EXPECT_EQ(pop->parts().priceTxts[0]->text(), "80");
        EXPECT_EQ(pop->parts().priceTxts[1]->text(), "300");
        // No time passes between the two presses. In the refused cases the popup is still open,
        // and the second press must leave rubies and cells alone there too.
        ASSERT_TRUE(pop->parts().buyBtns[c.button]->click());
        // A second press while the popup closes buys nothing more.
        pop->parts().buyBtns[c.button]->click();
        EXPECT_EQ(player().ruby(), c.rubyAfter);
        EXPECT_EQ(inv().openSlots(c.grid), c.openAfter);
        EXPECT_EQ(message->isShowing(), c.refused);
        if (c.refused) {
            EXPECT_EQ(message->parts().txtContent->text(), "You need");
            // The message names the full price, not what is missing: with 79 rubies it says 80,
            // not 1.
            EXPECT_EQ(message->parts().txtValue->text(), c.button == 0 ? "80" : "300");
            ASSERT_TRUE(message->parts().btnOk->click());
        } else {
            // The count of held items before the slash depends on the grid, so the comparison
            // starts at the slash: "6/29" is checked as "/29".
            EXPECT_EQ(grid->parts().slotTxt->text().substr(grid->parts().slotTxt->text().find('/')),
                      "/" + std::to_string(c.openAfter));
        }
        settle();
        EXPECT_FALSE(message->isShowing());
        // A refusal leaves the popup open for another choice.
        EXPECT_EQ(shown(pop), c.refused);
        // A refused case closes the popup by hand, so that the next one finds it closed.
        if (shown(pop)) {
            ASSERT_TRUE(pop->parts().closeBtn->click());
            settle();
        }
    }
    // A grid at its full size offers nothing more to buy.
    inv().setOpenSlots(TypeExtend::MATERIAL, 52);
    // The cells were set directly on the inventory, so the screen is told of the change before the
    // tab opens.
    InventoryManager::refresh();
    screen->openMatTab();
    EXPECT_FALSE(screen->parts().matGrid->parts().extendBtn->click());
}

TEST_F(InventoryPopupsTest, FullInventoryNoticeMessages) {
    struct Case {
        OutOfSlotItem::TypeOut kind;
        const char* message;
    };
    // Texts are compared exactly, down to the trailing space. The number of slots asked for goes
    // with the kind: 3 for PLAY, 10 for CHEST_X10, otherwise 1.
    const std::vector<Case> cases = {
        {OutOfSlotItem::TypeOut::SHOP,
         "You must free at least 1 material slot in your inventory to buy this items. "},
        {OutOfSlotItem::TypeOut::DAILY_RES,
         "You must free at least 1 material slot in your inventory to get this items. "},
        {OutOfSlotItem::TypeOut::DAILY_MAIN,
         "You must free at least 1 item slot in your inventory to get this items. "},
        {OutOfSlotItem::TypeOut::CRAFT,
         "You must free at least 1 item slot in your inventory to craft this items. "},
        {OutOfSlotItem::TypeOut::PLAY,
         "You must free at least 3 material slot in your inventory to pickup item what droped in game. "},
        {OutOfSlotItem::TypeOut::CHEST_X1,
         "You must free at least 1 material slot in your inventory to buy this items. "},
        {OutOfSlotItem::TypeOut::CHEST_X10,
         "You must free at least 10 material slot in your inventory to buy this items. "},
    };
    OutOfSlotItemPopup* notice = OutOfSlotItemPopup::current();
    ASSERT_NE(notice, nullptr);
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.kind));
        // The round with an action comes first on purpose of coverage: the init() without one
        // reuses the same notice and must drop the earlier callback, whose reference to ran is
        // dead by then.
        for (bool withAction : {true, false}) {
            int ran = 0;
            if (withAction)
                notice->init(c.kind, [&ran] { ++ran; });
            else
                notice->init(c.kind);
            ASSERT_TRUE(notice->isShowing());
            EXPECT_EQ(notice->outOfSlot().typeOut(), c.kind);
            EXPECT_EQ(notice->parts().txtContent->text(), c.message);
            ASSERT_TRUE(notice->parts().btnOk->click());
            // Pressed again while it closes: the action runs once.
            notice->parts().btnOk->click();
            EXPECT_EQ(ran, withAction ? 1 : 0);
            settle();
            EXPECT_FALSE(notice->isShowing());
        }
    }
}
