/*
 * Runs the equipment upgrade screen with a forced random draw and compares its rows with the worn
 * items, the purse and the achievement count. Item levels and money are set in the player's data
 * before the screen opens, so the rows are drawn from them. An attempt costs its price whether it
 * succeeds or fails, while a price out of reach opens a popup and leaves the item as it was.
 */
#include "ui/MenuFixture.h"

#include "model/progression/AchievementData.h"
#include "model/progression/MainItemInven.h"
#include "platform/core/Random.h"
#include "support/PlayerSetup.h"
#include "ui/menu/SubItemInUpgrade.h"

namespace {

// Path prefix of the armor row; the row's texts, buttons and effects are addressed by appending
// their names.
const std::string armor = "UpgradeItem/RowArmor/";

class UpgradeScreenTest : public MenuTest {
  protected:
    // Gives the player's own item, so setting its level changes what the screen will show. The
    // result is dereferenced directly: ask only for a type that has an item.
    MainItemInven& worn(MainItemType type) { return *player().getItemByType(type); }
};

// Draws 80 and 81 sit on either side of the 80 % limit, while 0 and 100 are the two ends of the
// range. The expected purse is the same for success and failure, because the price is due for the
// attempt.
TEST_F(UpgradeScreenTest, EachPaidAttemptSucceedsOrFailsByTheForcedDraw) {
    // The common armor at +3: 250 gold or 11 ruby, 80 % (a draw of 80 still succeeds).
    const struct {
        const char* button;
        int draw;
        bool success;
        int gold, ruby;
    } cases[] = {
        {"BuyGold", 80, true, 1000 - 250, 100},
        {"BuyGold", 81, false, 1000 - 250, 100},
        {"BuyRuby", 0, true, 1000, 100 - 11},
        {"BuyRuby", 100, false, 1000, 100 - 11},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.button) + " draw " + std::to_string(c.draw));
        // A success leaves the armor at +4 and money is spent in each round, so level and purse
        // are put back before the screen is opened again.
        worn(MainItemType::ARMOR).level = 3;
        setUpPlayer(player(), {{"gold", 1000}, {"ruby", 100}});
        open("UpgradeButton");
        EXPECT_EQ(text(armor + "Level"), "+3");
        EXPECT_EQ(text(armor + "OldStat"), "+7");
        EXPECT_EQ(text(armor + "NewStat"), "+8");
        EXPECT_EQ(text(armor + "GoldCost"), "250");
        EXPECT_EQ(text(armor + "RubyCost"), "11");
        // The count keeps growing across the cases, so the check below looks at the difference
        // from this value: one more after a success, none after a failure.
        const int upgrades = t.holder().achievementData()->getAchievementSave("UP-ARMOR")->done;

        // Set right before the press, so the forced number meets the draw that decides this
        // attempt.
        Random::forceNext({static_cast<double>(c.draw)});
        press(armor + c.button);
        EXPECT_EQ(player().gold(), c.gold);
        EXPECT_EQ(player().ruby(), c.ruby);
        EXPECT_EQ(worn(MainItemType::ARMOR).level, c.success ? 4 : 3);
        EXPECT_EQ(shown(armor + "SuccessEffect"), c.success);
        EXPECT_EQ(shown(armor + "FailEffect"), !c.success);
        if (!c.success) {
            EXPECT_EQ(text(armor + "FailEffect"), "FAIL");
        }
        EXPECT_EQ(text(armor + "Level"), c.success ? "+4" : "+3");
        // The stat grows by one per level here: +7 at level 3 and +8 at level 4. After a success
        // the row therefore offers +9 as the next step, while a failure leaves the offer at +8.
        EXPECT_EQ(text(armor + "NewStat"), c.success ? "+9" : "+8");
        EXPECT_EQ(t.holder().achievementData()->getAchievementSave("UP-ARMOR")->done,
                  upgrades + (c.success ? 1 : 0));
        // The effect goes by itself.
        t.advance(1.2f);
        EXPECT_FALSE(shown(armor + "SuccessEffect"));
        EXPECT_FALSE(shown(armor + "FailEffect"));
        press("UpgradeItem/Back");
    }
}

TEST_F(UpgradeScreenTest, RowsShowWhatCanBeBought) {
    // With just the price in hand the attempt is allowed; one short, the button is disabled and dimmed.
    worn(MainItemType::ARMOR).level = 3;
    // Level 10 is the top, so this row has nothing left to offer. It is set before opening, like
    // the empty pants slot below.
    worn(MainItemType::GLOVER).level = 10;
    setUpPlayer(player(), {{"pantsSlot", "EMPTY"}});
    // 250 is exactly the gold price at +3 and 10 is one below the ruby price of 11, so one row
    // shows both states of a button.
    setUpPlayer(player(), {{"gold", 250}, {"ruby", 10}});
    open("UpgradeButton");
    EXPECT_FLOAT_EQ(find<Image>(armor + "BuyGold").alpha(), 1.0f);
    EXPECT_FLOAT_EQ(find<Image>(armor + "BuyRuby").alpha(), SubItemInUpgrade::disabledAlpha);
    EXPECT_FLOAT_EQ(find<Text>(armor + "RubyCost").alpha(), SubItemInUpgrade::disabledAlpha);

    // The top level: nothing more to buy.
    EXPECT_EQ(text("UpgradeItem/RowGloves/Level"), "+10");
    EXPECT_FALSE(shown("UpgradeItem/RowGloves/NewStat"));
    EXPECT_FALSE(shown("UpgradeItem/RowGloves/BuyGold"));
    EXPECT_FALSE(shown("UpgradeItem/RowGloves/BuyRuby"));

    // Nothing worn: an empty row.
    for (const char* part : {"Icon", "Type", "OldStat", "NewStat", "Level", "BuyGold", "BuyRuby"})
        EXPECT_FALSE(shown(std::string("UpgradeItem/RowPants/") + part)) << part;
    // The price texts of an empty row hold dashes, so no price from an earlier item can remain
    // there.
    EXPECT_EQ(text("UpgradeItem/RowPants/GoldCost"), "---");
    EXPECT_EQ(text("UpgradeItem/RowPants/RubyCost"), "---");

    // Paying the last gold redraws the other rows: nothing else is affordable now.
    Random::forceNext({0});
    press(armor + "BuyGold");
    EXPECT_EQ(player().gold(), 0);
    // The shoes took no part in the purchase; their dimmed button shows that a payment in one row
    // refreshes the others as well.
    EXPECT_FLOAT_EQ(find<Image>("UpgradeItem/RowShoes/BuyGold").alpha(), SubItemInUpgrade::disabledAlpha);
    EXPECT_FLOAT_EQ(find<Image>(armor + "BuyGold").alpha(), SubItemInUpgrade::disabledAlpha);
}

// A dimmed button still answers a press: it explains the shortfall in the popup. The screen is
// opened once for both cases, because a refusal changes neither purse nor level.
TEST_F(UpgradeScreenTest, APriceOutOfReachSaysWhyAndPaysNothing) {
    struct Case {
        const char* button;
        const char* notice;
    };
    const Case cases[] = {{"BuyGold", SubItemInUpgrade::notEnoughGoldText},
                          {"BuyRuby", SubItemInUpgrade::notEnoughRubyText}};
    worn(MainItemType::ARMOR).level = 3;
    setUpPlayer(player(), {{"gold", 0}, {"ruby", 0}});
    open("UpgradeButton");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.button);
        press(armor + c.button);
        // Fatal, because the text and the OK click below make sense only with the popup up.
        ASSERT_TRUE(popup().isShowing());
        EXPECT_EQ(popup().parts().txtContent->text(), c.notice);
        EXPECT_EQ(worn(MainItemType::ARMOR).level, 3);
        // Both notices use the same popup, so the first is dismissed and given time to go before
        // the second button is pressed.
        popup().parts().btnOk->click();
        t.advance(0.4f);
    }
}

} // namespace
