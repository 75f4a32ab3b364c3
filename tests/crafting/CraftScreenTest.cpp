/*
 * Drives the crafting screen through the menu: a test fills the inventory, sets balances, presses
 * buttons by their path, and reads back texts, sprites, sounds and stored data. A paid craft
 * changes the inventory and the balance at the press, while the bench stays blocked until the
 * animation ends or the screen closes. So the tests check the data at once and advance the time
 * before they check the later pictures. Items are given before the screen opens, or a refresh is
 * emitted afterwards so that the lists pick them up.
 */
#include <algorithm>
#include <string>
#include <vector>

#include "model/data/TutorialManager.h"
#include "model/items/MainItemsDefine.h"
#include "model/items/OutOfSlotItem.h"
#include "model/items/ScrollItem.h"
#include "model/progression/ItemFactory.h"
#include "model/progression/MissionData.h"
#include "platform/anim/Animator.h"
#include "platform/audio/Mixer.h"
#include "platform/audio/NullMixer.h"
#include "platform/store/PlayerPrefs.h"
#include "support/PlayerSetup.h"
#include "ui/MenuFixture.h"
#include "ui/crafting/CraftItem.h"
#include "ui/inventory/OutOfSlotItemPopup.h"

namespace {

// Ends in a slash so that child names can be appended; a test that needs the bench object itself
// cuts the last character off.
const std::string bench = "CraftItem/Workbench/";

// The menu with the crafting screen open from the inventory, the player holding what the test gives.
class CraftScreenTest : public MenuTest {
  public:
    // Also used after the screen has closed, so it relies on the object outliving its closing.
    CraftItem& screen() { return *CraftItem::current(); }
    void give(const std::string& scroll) { inventory().pickUpAItem(ItemFactory::makeAScrollItem(scroll)); }
    void give(const std::string& material, int units) {
        inventory().pickUpAItem(ItemFactory::makeAResItem(material, units));
    }
    // Goes through the inventory, so the loops below close both the screen and the inventory
    // before their next round.
    void openCraft() {
        open("InventoryButton");
        press("Accessories/CraftTab");
        t.advance(0.4f);
    }
    // Progress of the crafting mission, which a craft raises by one and a refusal leaves alone.
    int crafts() { return t.holder().missionData()->getMission("CRAFT")->done; }
    // The cast to a reference throws std::bad_cast if another kind of mixer is current, so a wrong
    // setup fails loudly.
    NullMixer& mixer() { return dynamic_cast<NullMixer&>(Mixer::current()); }
    // Searches everything played since the last clearHistory(), so a test clears the history just
    // before the press it checks.
    bool sounded(const std::string& clip) {
        const auto& h = mixer().history();
        return std::find(h.begin(), h.end(), clip) != h.end();
    }
};

} // namespace

TEST_F(CraftScreenTest, ASelectedScrollShowsItsProductNeedsAndPrices) {
    // The uncommon armor: 10 VAI-THO and 10 THAO-MOC, 1000 gold or 20 ruby.
    give("ARMOR-TITAN-GREEN-SCROLL");
    give("VAI-THO", 4);
    give("THAO-MOC", 12);
    openCraft();

    const MainItem& product = *t.holder().mainItemsDefine()->getMainByCode("ARMOR-TITAN-GREEN");
    // Nothing was tapped yet: opening the screen picks the scroll by itself.
    EXPECT_EQ(screen().currentScroll()->code, "ARMOR-TITAN-GREEN-SCROLL");
    EXPECT_EQ(find<Image>(bench + "Scroll").sprite(), "item/SCROLL-GREEN");
    EXPECT_EQ(text(bench + "ProductName"), product.name);
    EXPECT_EQ(find<Image>(bench + "Preview").sprite(), product.icon);
    EXPECT_EQ(find<Image>(bench + "Product").sprite(), product.icon);
    EXPECT_EQ(text(bench + "CraftGold/Price"), "1000");
    EXPECT_EQ(text(bench + "CraftRuby/Price"), "20");
    EXPECT_EQ(text(bench + "Require0/Name"), "Cloth");
    // The number reads held/needed. 4 of 10 is short and red; 12 of 10 is enough and green, and
    // the surplus is shown as it is.
    EXPECT_EQ(text(bench + "Require0/Number"), "<color=red>4</color>/10");
    EXPECT_EQ(text(bench + "Require1/Number"), "<color=#28FF00FF>12</color>/10");
    // The recipe has two materials, so the third row stays hidden.
    EXPECT_FALSE(shown(bench + "Require2"));
    ASSERT_EQ(product.optionItem.size(), 1u);
    EXPECT_EQ(text(bench + "Option0"), product.optionItem[0].getOpDesRichText(0));
    EXPECT_FALSE(shown(bench + "Option1"));
    EXPECT_FALSE(shown(bench + "Hint"));

    // Tapping a material keeps the selection; clearing it hides everything the scroll showed.
    press("CraftItem/Materials/Scroll/Viewport/Content/Slot0");
    EXPECT_TRUE(screen().currentScroll().has_value());
    // A null scroll means no selection.
    screen().onClickToAScroll(nullptr);
    EXPECT_EQ(find<Image>(bench + "Scroll").sprite(), "item/SCROLL-WHITE");
    EXPECT_EQ(text(bench + "ProductName"), "");
    EXPECT_FALSE(shown(bench + "Preview"));
    EXPECT_FALSE(shown(bench + "CraftGold/Price"));
    EXPECT_FALSE(shown(bench + "Require0"));
    EXPECT_FALSE(shown(bench + "Option0"));
    // This hint is for a player who holds a scroll but has not picked one; with no scroll at all
    // the screen shows noScrollText.
    EXPECT_EQ(text(bench + "Hint"), CraftItem::pickScrollText);
    press("CraftItem/Scrolls/Scroll/Viewport/Content/Slot0");
    EXPECT_EQ(screen().currentScroll()->code, "ARMOR-TITAN-GREEN-SCROLL");
}

TEST_F(CraftScreenTest, RefusalsComeInOrderAndChangeNothing) {
    // The checks run in the order cells, materials, price, and the notice tells which one stopped
    // the craft. The first row lacks everything and reports the cells; the second has 9 of 10
    // units and no gold and reports the materials. The last two rows pass both and fail by a
    // single unit of their currency, while the other currency would have been enough.
    const struct {
        const char* name;
        int cells;      // open equipment cells; 6 holds only the starters
        int vaiTho;     // units held of the 10 needed
        int gold, ruby; // balances against 1000 gold or 20 ruby
        const char* button;
        std::string notice; // the message popup's text, or the full-inventory notice's
    } cases[] = {
        {"full equipment grid, also short of all else", 6, 0, 0, 0, "CraftGold",
         OutOfSlotItem::contentTemplate().at(OutOfSlotItem::TypeOut::CRAFT)},
        {"too few materials and no gold", 19, 9, 0, 0, "CraftGold", CraftItem::notEnoughMaterialText},
        {"gold one short", 19, 10, 999, 100, "CraftGold", "You need"},
        {"ruby one short", 19, 10, 5000, 19, "CraftRuby", "You need"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Rows share one inventory, so what the previous row left must go first.
        inventory().removeAllResourceItems();
        inventory().removeAllScrollItems();
        inventory().setOpenSlots(TypeExtend::MAIN, c.cells);
        give("ARMOR-TITAN-GREEN-SCROLL");
        if (c.vaiTho > 0) give("VAI-THO", c.vaiTho);
        give("THAO-MOC", 10);
        setUpPlayer(player(), {{"gold", c.gold}, {"ruby", c.ruby}});
        player().save();
        openCraft();
        // Taken after the screen has opened, so that only what the press itself stores can make a
        // difference.
        const std::string stored = PlayerPrefs::getString("Inventory");
        const int done = crafts();
        mixer().clearHistory();

        press(bench + c.button);
        EXPECT_TRUE(sounded("menu/button-click"));
        EXPECT_FALSE(sounded("menu/pay-gold"));
        // A full grid has its own popup; the other refusals share the general message popup.
        if (c.cells == 6) {
            EXPECT_TRUE(OutOfSlotItemPopup::current()->isShowing());
            EXPECT_EQ(text("OutOfSlotItem/Panel/Content"), c.notice);
            press("OutOfSlotItem/Panel/OK");
        } else {
            EXPECT_TRUE(popup().isShowing());
            EXPECT_EQ(text("NotificationPopup/Panel/Content"), c.notice);
            press("NotificationPopup/Panel/OK");
        }
        // A refusal must not leave the bench blocked, or the next press would be ignored.
        EXPECT_FALSE(screen().blockCraft());
        EXPECT_EQ(PlayerPrefs::getString("Inventory"), stored);
        EXPECT_EQ(player().gold(), c.gold);
        EXPECT_EQ(player().ruby(), c.ruby);
        EXPECT_EQ(crafts(), done);
        t.advance(0.5f);
        screen().close();
        press("Accessories/Close");
        t.advance(0.5f);
    }
}

TEST_F(CraftScreenTest, ACraftPaysPlaysItsAnimationOnceAndShowsThePiece) {
    // Each row holds exactly the price in its own currency and a few units of the other. The first
    // must end at 0 and the second must stay as it was, which shows that only the pressed button's
    // currency is charged.
    const struct {
        const char* button;
        int gold, ruby;
        const char* paySound;
    } cases[] = {{"CraftGold", 1000, 7, "menu/pay-gold"}, {"CraftRuby", 3, 20, "menu/pay-ruby"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.button);
        // Exactly what the recipe asks, twice over for a second scroll that must wait.
        inventory().removeAllResourceItems();
        inventory().removeAllScrollItems();
        give("ARMOR-TITAN-GREEN-SCROLL");
        give("ARMOR-TITAN-GREEN-SCROLL");
        give("VAI-THO", 10);
        give("THAO-MOC", 10);
        setUpPlayer(player(), {{"gold", c.gold}, {"ruby", c.ruby}});
        openCraft();
        // Counted anew in each round, because the piece made in the first round is still held in
        // the second.
        const size_t pieces = inventory().mainItems().size();
        // A fresh day's mission, so the count is not at its goal already.
        t.holder().missionData()->getMission("CRAFT")->done = 0;
        t.holder().missionData()->getMission("CRAFT")->status = -1;
        const int done = crafts();
        mixer().clearHistory();

        press(bench + c.button);
        EXPECT_EQ(player().gold(), std::string(c.button) == "CraftGold" ? 0 : c.gold);
        EXPECT_EQ(player().ruby(), std::string(c.button) == "CraftRuby" ? 0 : c.ruby);
        EXPECT_EQ(inventory().getAllResByCode("VAI-THO"), 0);
        EXPECT_EQ(inventory().getAllResByCode("THAO-MOC"), 0);
        EXPECT_TRUE(inventory().resourceItems().empty());
        // Stored without the emptied stacks, which would take cells after a restart.
        EXPECT_NE(PlayerPrefs::getString("Inventory").find("\"resourceItems\":[]"), std::string::npos);
        EXPECT_EQ(inventory().scrollItems().size(), 1u);
        // Must hold before back() is read below.
        ASSERT_EQ(inventory().mainItems().size(), pieces + 1);
        EXPECT_EQ(inventory().mainItems().back().code, "ARMOR-TITAN-GREEN");
        EXPECT_EQ(crafts(), done + 1);
        EXPECT_TRUE(sounded(c.paySound));
        // Blocked from the press on, although the craft is already paid and stored.
        EXPECT_TRUE(screen().blockCraft());
        // One orb flies for each of the two materials, so the third stays hidden.
        EXPECT_TRUE(shown("CraftItem/Effects/Orb0"));
        EXPECT_TRUE(shown("CraftItem/Effects/Orb1"));
        EXPECT_FALSE(shown("CraftItem/Effects/Orb2"));

        // A second tap while it plays does nothing, even with the price and materials there again.
        give("VAI-THO", 10);
        give("THAO-MOC", 10);
        // More than enough of both currencies, so only the block can be what stops the second tap.
        setUpPlayer(player(), {{"gold", 5000}, {"ruby", 500}});
        press(bench + c.button);
        EXPECT_EQ(player().gold(), 5000);
        EXPECT_EQ(player().ruby(), 500);
        EXPECT_EQ(inventory().mainItems().size(), pieces + 1);

        // The animation has two stages. When the orbs have landed they vanish, the unlock sound
        // plays and the bench enters its Craft state, but the result panel is still hidden.
        t.advance(CraftItem::orbFlight);
        EXPECT_TRUE(sounded("menu/unlock"));
        EXPECT_EQ(find<Animator>(bench.substr(0, bench.size() - 1)).currentState(), "Craft");
        EXPECT_FALSE(shown("CraftItem/Effects/Orb0"));
        EXPECT_FALSE(shown("CraftGotItem"));
        // The extra 0.05 puts the check past the end of the stage and not right on it.
        t.advance(CraftItem::craftTime + 0.05f);
        EXPECT_TRUE(shown("CraftGotItem"));
        EXPECT_EQ(text("CraftGotItem/Panel/Name"),
                  t.holder().mainItemsDefine()->getMainByCode("ARMOR-TITAN-GREEN")->name);
        EXPECT_FALSE(screen().blockCraft());
        EXPECT_EQ(find<Animator>(bench.substr(0, bench.size() - 1)).currentState(), "Idle");
        // The lists redrew: the second scroll is picked, and the inventory's grid holds the new piece.
        EXPECT_EQ(screen().currentScroll()->key, inventory().scrollItems().front().key);
        // These 10 are the units given during the animation; the first 10 were spent.
        EXPECT_EQ(text(bench + "Require0/Number"), "<color=#28FF00FF>10</color>/10");

        press("CraftGotItem/Panel/OK");
        t.advance(0.5f);
        screen().close();
        press("Accessories/Close");
        t.advance(0.5f);
    }
}

TEST_F(CraftScreenTest, NothingIsCraftedWhileATourRunsOrWithoutAScroll) {
    give("VAI-THO", 10);
    give("THAO-MOC", 10);
    setUpPlayer(player(), {{"gold", 5000}});
    openCraft();
    EXPECT_EQ(text(bench + "Hint"), CraftItem::noScrollText);
    EXPECT_FALSE(find<Button>(bench + "CraftGold").interactable());
    // The button is disabled without a scroll, so craft() is called directly to show that it
    // refuses by itself.
    screen().craft(CraftItem::goldType);
    EXPECT_EQ(player().gold(), 5000);

    give("ARMOR-TITAN-GREEN-SCROLL");
    // The scroll came while the screen was open; the signal makes the screen take it up.
    CraftItem::onRefresh.emit();
    // The flag is static and outlives the screen, so it is switched back right after the press.
    TutorialManager::setTutorialing(true);
    press(bench + "CraftGold");
    TutorialManager::setTutorialing(false);
    EXPECT_EQ(player().gold(), 5000);
    EXPECT_EQ(inventory().scrollItems().size(), 1u);
    // The same press now pays 1000 of the 5000, which shows that only the tour had held it back.
    press(bench + "CraftGold");
    EXPECT_EQ(player().gold(), 4000);
}

TEST_F(CraftScreenTest, TheScrollPanelOpensTheScreenOnThatScroll) {
    give("ARMOR-TITAN-GREEN-SCROLL");
    // A second scroll is needed here: the screen would pick a lone one anyway, so only choosing
    // between two shows that the tapped one is passed on.
    give("RING-TITAN-BLUE-SCROLL");
    open("InventoryButton");
    press("Accessories/MatTab");
    press("Accessories/MatGrid/Scroll/Viewport/Content/Slot1");
    t.advance(0.4f);
    press("ScrollItemInfoPop/Panel/Craft");
    t.advance(0.4f);
    EXPECT_TRUE(shown("CraftItem"));
    EXPECT_EQ(screen().currentScroll()->code, "RING-TITAN-BLUE-SCROLL");
    // The Equipped mark shows which scroll in the list is selected.
    EXPECT_TRUE(shown("CraftItem/Scrolls/Scroll/Viewport/Content/Slot1/Equipped"));
    EXPECT_FALSE(shown("CraftItem/Scrolls/Scroll/Viewport/Content/Slot0/Equipped"));
}

TEST_F(CraftScreenTest, ClosingDuringTheAnimationKeepsTheCraftAndFreesTheBench) {
    give("ARMOR-TITAN-GREEN-SCROLL");
    give("ARMOR-TITAN-GREEN-SCROLL");
    // Enough for two crafts, as the second one follows after reopening.
    give("VAI-THO", 20);
    give("THAO-MOC", 20);
    setUpPlayer(player(), {{"gold", 5000}});
    openCraft();
    press(bench + "CraftGold");
    // Without a running animation the close below would prove nothing.
    ASSERT_TRUE(screen().blockCraft());
    press("CraftItem/Close");
    t.advance(1.0f);
    EXPECT_FALSE(shown("CraftItem"));
    // Closing has to lift the block, since the animation no longer runs to its end to do it.
    EXPECT_FALSE(screen().blockCraft());
    EXPECT_EQ(inventory().scrollItems().size(), 1u);

    // Opened again: the remaining scroll crafts at once.
    screen().open();
    t.advance(0.4f);
    // No orb of the interrupted animation may be left over.
    EXPECT_FALSE(shown("CraftItem/Effects/Orb0"));
    press(bench + "CraftGold");
    // Two crafts at 1000 each: the interrupted one was paid once and not given back.
    EXPECT_EQ(player().gold(), 3000);
    EXPECT_TRUE(inventory().scrollItems().empty());
}
