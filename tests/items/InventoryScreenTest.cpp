/*
 * Checks the inventory screen from its hidden, freshly built state to its grids, info panels and
 * the wearing of equipment. The tests put items into the inventory, open the screen and press
 * cells, then compare the widgets with the inventory, the player and the catalogue. Cell positions
 * carry much of the meaning: the six starters take equipment cells 0 to 5, so a piece picked up
 * later is at 6, and scrolls come before material stacks. Refresh listeners are counted as well,
 * since the screen must leave none behind once closed.
 */
#include <algorithm>

#include "InventoryScreenFixture.h"
#include "model/progression/ItemFactory.h"
#include "platform/ui/RectTransform.h"
#include "ui/inventory/AttrItemInfoPanel.h"
#include "ui/inventory/MainItemInfoPanel.h"
#include "ui/inventory/ResItemInfoPanel.h"
#include "ui/inventory/ScrollItemInfoPanel.h"

namespace {

// Listed in the order in which a new game holds them; the grid test compares this list with the
// cells index by index, so the order matters.
const std::vector<std::string> starters = {"ARMOR-TITAN-WHITE", "RING-TITAN-WHITE",  "AMULET-TITAN-WHITE",
                                           "SHOE-TITAN-WHITE",  "PANTS-TITAN-WHITE", "GLOVER-TITAN-WHITE"};

class InventoryScreenTest : public InventoryScreenFixture {};

// Touching edges count as inside, and there is no tolerance: a widget that sticks out by a
// fraction of a unit fails.
bool inside(const Rect& box, const Rect& area) {
    return box.xMin() >= area.xMin() && box.yMin() >= area.yMin() && box.xMax() <= area.xMax() &&
           box.yMax() <= area.yMax();
}

} // namespace

TEST_F(InventoryScreenTest, BuiltHiddenWithEveryWidgetInsideTheCanvas) {
    ASSERT_NE(screen, nullptr);
    ASSERT_NE(manager, nullptr);
    EXPECT_FALSE(shown(root));
    // The hidden screen must not listen for refreshes yet; listeners arrive with opening, as the
    // count of 2 in the next but one test shows.
    EXPECT_EQ(InventoryManager::onRefresh.listenerCount(), 0u);
    const Rect whole = Canvas::referenceRect();
    // The screen is still hidden, so the search has to take in inactive objects, or these views
    // would be missed.
    const std::vector<ScrollRect*> scrollViews =
        canvas->gameObject().getComponentsInChildren<ScrollRect>(true);
    // The three grids and the two lists of the crafting screen built with it.
    ASSERT_EQ(scrollViews.size(), 5u);
    std::vector<RectTransform*> widgets;
    for (Transform* top : canvas->transform().children())
        if (top->gameObject().name() != "NotificationPopup") // the shared popup is not built here
            for (RectTransform* r : top->gameObject().getComponentsInChildren<RectTransform>(true))
                widgets.push_back(r);
    // Guards the loop below, which would pass without checking anything if the search came back
    // empty.
    EXPECT_GT(widgets.size(), 100u);
    for (RectTransform* r : widgets) {
        // A scroll view's content and its cells move behind the view; the view itself must fit.
        bool scrolls = false;
        for (ScrollRect* view : scrollViews)
            if (r->transform().isChildOf(view->content()->transform()) || r == view->content())
                scrolls = true;
        if (scrolls) continue;
        SCOPED_TRACE(r->gameObject().name());
        // Popups that are still hidden are measured too, so a layout mistake shows without opening
        // them.
        EXPECT_TRUE(inside(RectTransform::rectOf(r->gameObject()), whole));
        // A popup's widgets sit on its panel.
        for (Transform* p = r->transform().parent(); p; p = p->parent())
            if (p->gameObject().name() == "Panel") {
                // The walk begins at the parent, so a panel is not measured against itself, and it
                // ends at the nearest panel above the widget.
                EXPECT_TRUE(
                    inside(RectTransform::rectOf(r->gameObject()), RectTransform::rectOf(p->gameObject())));
                break;
            }
    }
}

TEST_F(InventoryScreenTest, GridsShowTheHeldItemsThenOpenThenLockedCells) {
    inv().pickUpAItem(ItemFactory::makeAScrollItem("ARMOR-TITAN-GREEN-SCROLL"));
    inv().pickUpAItem(ItemFactory::makeAResItem("VAI-THO", 130));
    inv().pickUpAItem(ItemFactory::makeAAttrItem("SILVER-KEY", 3));
    // A stack emptied by crafting and not cleared yet holds nothing and is not drawn.
    inv().addEntry(ItemFactory::makeAResItem("CAT", 0));
    openScreen();

    // Equipment: the six starters in arrival order, all worn on a first start.
    std::vector<ItemSlotUI*> pieces = filled(screen->parts().mainGrid);
    ASSERT_EQ(pieces.size(), starters.size());
    for (size_t i = 0; i < starters.size(); ++i) {
        SCOPED_TRACE(starters[i]);
        EXPECT_EQ(pieces[i]->code(), starters[i]);
        // The key identifies one held piece, while a code is shared by pieces of the same kind, so
        // this proves that the cell shows the right one.
        EXPECT_EQ(pieces[i]->key(), inv().mainItems()[i].key);
        EXPECT_EQ(pieces[i]->parts().levelTxt->text(), "+0");
        EXPECT_TRUE(pieces[i]->parts().equippedMark->activeSelf());
        EXPECT_EQ(pieces[i]->parts().icon->sprite(), define().getMainByCode(starters[i])->icon);
    }
    // A grid has 52 cells, of which 19 are open at the start: six are filled, 13 stand open and 33
    // are locked.
    EXPECT_EQ(countState(screen->parts().mainGrid, ItemSlotUI::State::Open), 19 - 6);
    EXPECT_EQ(countState(screen->parts().mainGrid, ItemSlotUI::State::Locked), 52 - 19);
    EXPECT_EQ(screen->parts().mainGrid->parts().slotTxt->text(), "6/19");
    // The worn row shows the same six pieces, and the stats are the player's.
    for (int slot = 0; slot < mainItemTypeCount; ++slot) {
        const MainItemInven* worn = player().getItemByType(static_cast<MainItemType>(slot));
        ASSERT_NE(worn, nullptr);
        EXPECT_EQ(screen->parts().equipSlots[slot]->key(), worn->key);
    }
    EXPECT_EQ(screen->parts().hpTxt->text(), std::to_string(player().hp()));
    EXPECT_EQ(screen->parts().atkTxt->text(), std::to_string(player().atk()));
    EXPECT_EQ(screen->parts().defTxt->text(), std::to_string(player().def()));

    // Materials: scrolls first, then the stacks.
    ASSERT_TRUE(screen->parts().matTabBtn->click());
    EXPECT_TRUE(shown(screen->parts().matGrid));
    EXPECT_FALSE(shown(screen->parts().mainGrid));
    std::vector<ItemSlotUI*> mats = filled(screen->parts().matGrid);
    // The 130 pieces of "VAI-THO" were split into stacks of 100 and 30. With the scroll that makes
    // three cells; the stack of zero "CAT" adds none.
    ASSERT_EQ(mats.size(), 3u);
    EXPECT_EQ(mats[0]->code(), "ARMOR-TITAN-GREEN-SCROLL");
    EXPECT_EQ(mats[1]->parts().numberTxt->text(), "100");
    EXPECT_EQ(mats[2]->parts().numberTxt->text(), "30");
    EXPECT_EQ(countState(screen->parts().matGrid, ItemSlotUI::State::Locked), 52 - 19);

    ASSERT_TRUE(screen->parts().attrTabBtn->click());
    std::vector<ItemSlotUI*> keys = filled(screen->parts().attrGrid);
    ASSERT_EQ(keys.size(), 1u);
    EXPECT_EQ(keys[0]->code(), "SILVER-KEY");
    EXPECT_EQ(keys[0]->parts().numberTxt->text(), "3");
    // Empty and locked cells cannot be tapped.
    EXPECT_FALSE(screen->parts().attrGrid->slots()[1]->parts().button->click());
    EXPECT_FALSE(screen->parts().attrGrid->slots()[40]->parts().button->click());
}

TEST_F(InventoryScreenTest, TappingACellOpensItsInfoPanel) {
    inv().pickUpAItem(ItemFactory::makeAScrollItem("ARMOR-TITAN-GREEN-SCROLL"));
    inv().pickUpAItem(ItemFactory::makeAResItem("VAI-THO", 12));
    // The level is raised on the held piece itself, before the screen opens, so the panel has
    // something other than the "+0" of a starter to show.
    inv().getMainItemByKey(inv().mainItems()[0].key)->level = 2;
    openScreen();

    ASSERT_TRUE(screen->parts().mainGrid->slots()[0]->parts().button->click());
    MainItemInfoPanel* mainPop = manager->parts().mainItemInfoPop;
    ASSERT_TRUE(shown(mainPop));
    const MainItem* armor = define().getMainByCode("ARMOR-TITAN-WHITE");
    EXPECT_EQ(mainPop->infoParts().nameTxt->text(), armor->name);
    EXPECT_EQ(mainPop->infoParts().rarityTxt->text(), "Common");
    EXPECT_EQ(mainPop->parts().levelTxt->text(), "+2");
    // The option text depends on the level, so the expected text is made for level 2 as well. This
    // armor fills one option line, and the second must be hidden.
    EXPECT_EQ(mainPop->parts().optionTxts[0]->text(), armor->optionItem[0].getOpDesRichText(2));
    EXPECT_FALSE(shown(mainPop->parts().optionTxts[1]));
    EXPECT_EQ(mainPop->infoParts().sellValueTxt->text(), "Sell for: 50");
    EXPECT_EQ(labelOf(mainPop->parts().equipBtn), "UnEquip");
    ASSERT_TRUE(mainPop->infoParts().closeBtn->click());
    settle();
    EXPECT_FALSE(shown(mainPop));
    // Opening and closing the panel leaves no listener of its own, and the two grids that are not
    // shown do not listen either.
    EXPECT_EQ(InventoryManager::onRefresh.listenerCount(), 2u) << "the screen and its shown grid";

    screen->openMatTab();
    ASSERT_TRUE(screen->parts().matGrid->slots()[0]->parts().button->click());
    ScrollItemInfoPanel* scrollPop = manager->parts().scrollItemInfoPop;
    ASSERT_TRUE(shown(scrollPop));
    EXPECT_EQ(scrollPop->infoParts().nameTxt->text(),
              define().getScrollByCode("ARMOR-TITAN-GREEN-SCROLL")->name);
    // The recipe's first material is held (12 of the 10 needed): its line says so.
    EXPECT_EQ(scrollPop->parts().costTxts[0]->plainText(), "Cloth 12/10");
    scrollPop->close();
    settle();

    // The scroll holds cell 0, which puts the first material stack at 1.
    ASSERT_TRUE(screen->parts().matGrid->slots()[1]->parts().button->click());
    ResItemInfoPanel* resPop = manager->parts().resItemInfoPop;
    ASSERT_TRUE(shown(resPop));
    // A stack panel starts with one piece chosen, so the price shown is that of one piece and not
    // of the twelve held.
    EXPECT_EQ(resPop->stackParts().numberTxt->text(), "1/12");
    EXPECT_EQ(resPop->infoParts().sellValueTxt->text(), "Sell for :5");

    // Nothing, or an item without a code, opens nothing.
    manager->showAttritionItemInfoPop(nullptr);
    AttritionItemInven blank;
    manager->showAttritionItemInfoPop(&blank);
    EXPECT_FALSE(shown(manager->parts().attrItemInfoPop));

    // The screen closes while the stack panel is still open, so the final count covers that order
    // of closing too.
    screen->close();
    settle();
    resPop->close();
    settle();
    EXPECT_EQ(InventoryManager::onRefresh.listenerCount(), 0u);
}

TEST_F(InventoryScreenTest, EquipToggleWearsAndRemovesAPieceAndTheStatsFollow) {
    // Picking a piece up does not wear it: it lands at index 6, behind the starters, while the
    // starter armor stays on.
    inv().pickUpAItem(ItemFactory::makeAMainItem("ARMOR-TITAN-GREEN"));
    const std::string starterArmor = inv().mainItems()[0].key;
    const std::string greenArmor = inv().mainItems()[6].key;
    openScreen();
    const std::string defBefore = screen->parts().defTxt->text();

    ASSERT_TRUE(screen->parts().mainGrid->slots()[0]->parts().button->click());
    MainItemInfoPanel* pop = manager->parts().mainItemInfoPop;
    ASSERT_EQ(labelOf(pop->parts().equipBtn), "UnEquip");
    ASSERT_TRUE(pop->parts().equipBtn->click());
    // An unworn slot holds the text "EMPTY" in place of a key. The piece itself stays in the
    // inventory, so its cell remains and loses just the mark.
    EXPECT_EQ(player().armorSlot(), "EMPTY");
    EXPECT_EQ(labelOf(pop->parts().equipBtn), "Equip");
    EXPECT_FALSE(screen->parts().mainGrid->slots()[0]->parts().equippedMark->activeSelf());
    EXPECT_EQ(screen->parts().equipSlots[0]->state(), ItemSlotUI::State::Open);
    EXPECT_EQ(screen->parts().defTxt->text(), std::to_string(player().def()));
    EXPECT_NE(screen->parts().defTxt->text(), defBefore);

    // The panel stayed open through the change, so the same button now does the opposite, and the
    // defence must return to exactly its earlier value.
    ASSERT_TRUE(pop->parts().equipBtn->click());
    EXPECT_EQ(player().armorSlot(), starterArmor);
    EXPECT_EQ(labelOf(pop->parts().equipBtn), "UnEquip");
    EXPECT_EQ(screen->parts().defTxt->text(), defBefore);
    pop->close();
    settle();

    // Wearing another armor replaces the one worn.
    ASSERT_TRUE(screen->parts().mainGrid->slots()[6]->parts().button->click());
    ASSERT_EQ(labelOf(pop->parts().equipBtn), "Equip");
    ASSERT_TRUE(pop->parts().equipBtn->click());
    // There is a single armor slot, so the new key overwrites the old one without a step to take
    // the first piece off.
    EXPECT_EQ(player().armorSlot(), greenArmor);
    EXPECT_FALSE(screen->parts().mainGrid->slots()[0]->parts().equippedMark->activeSelf());
    EXPECT_TRUE(screen->parts().mainGrid->slots()[6]->parts().equippedMark->activeSelf());
    EXPECT_EQ(screen->parts().equipSlots[0]->key(), greenArmor);
    EXPECT_EQ(screen->parts().defTxt->text(), std::to_string(player().def()));
    // Compared as numbers, because as texts "9" would rank above "10".
    EXPECT_GT(std::stoi(screen->parts().defTxt->text()), std::stoi(defBefore));
}
