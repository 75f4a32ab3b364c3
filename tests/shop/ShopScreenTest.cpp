/*
 * Drives the shop screen through its widgets and checks that what a card shows is what the player
 * receives and pays. The tests either replace the live shop definitions before opening a tab or
 * read the shipped ones, then press buttons by object path and compare texts and balances. Ruby
 * and package purchases go out to a simulated store and stay pending until they are confirmed or
 * cancelled, while energy is paid for in ruby at once. The later tests reach the same store from
 * the starter offer and from the shop inside a level.
 */
#include "ui/MenuFixture.h"

#include "model/shop/IAPBuy.h"
#include "model/shop/ShopDefine.h"
#include "platform/services/PurchaseServices.h"
#include "platform/services/SimulatedPurchaseService.h"
#include "platform/store/PlayerPrefs.h"
#include "play/level/GameManager.h"
#include "ui/menucontroller/UIController.h"
#include "ui/shop/PackageSlot.h"
#include "ui/shop/PackagesController.h"
#include "ui/shop/RubySlot.h"
#include "ui/shop/RubyTabSlot.h"

namespace {

class ShopScreenTest : public MenuTest {
  protected:
    SimulatedPurchaseService& store() { return *PurchaseServices::simulated(); }
    // Hands out the live definitions and not a copy, so a test that edits them has to do so before
    // openTab() for the cards to show the edited offers.
    Shop::ShopDefine& shop() { return *t.holder().shopDefine(); }
    // An ASSERT in this void helper returns from the helper alone; the calling test goes on and
    // then fails at its own first check of the page.
    void openTab(const std::string& tab) {
        open("MenuCanvas/ShopButton");
        ASSERT_TRUE(press("Shop/" + tab));
    }
};

// The bonus is a percentage of the base amount: 100 with 10 shows "+10" and pays 110, and 25 with
// 20 shows "+5" and pays 30. An offer without a bonus shows the bare number and no banner.
TEST_F(ShopScreenTest, EnergyOffersShowTheirBonusAndPayExactlyWhatTheyShow) {
    const struct {
        int number;
        int bonus;
        int price;
        bool banner;
        std::string amount;
        int paid;
    } cases[] = {
        {50, 0, 50, false, "50", 50},
        {100, 10, 30, true, "100<color=#28FF00FF>+10</color>", 110},
        {25, 20, 20, true, "25<color=#28FF00FF>+5</color>", 30},
    };
    // The shipped offers are dropped so that card i + 1 on the page corresponds to cases[i].
    shop().staminas.clear();
    for (const auto& c : cases) {
        Shop::SingleItem offer;
        offer.name = "Energy";
        offer.realPrice = c.price;
        offer.bonusValue = c.bonus;
        offer.item = {"ENERGY", Common::ItemTypeUI::ENERGY, c.number};
        shop().staminas.push_back(offer);
    }
    openTab("EnergyTab");
    for (int i = 0; i < 3; ++i) {
        const auto& c = cases[i];
        SCOPED_TRACE(c.number);
        const std::string card = "Shop/EnergyPage/Energy" + std::to_string(i + 1);
        EXPECT_EQ(shown(card + "/BonusBanner"), c.banner);
        if (c.banner) {
            EXPECT_EQ(text(card + "/BonusBanner/Text"),
                      "Bonus: <color=#28FF00FF>" + std::to_string(c.bonus) + "%</color>");
        }
        EXPECT_EQ(text(card + "/Number"), c.amount);
        EXPECT_EQ(text(card + "/Buy/Price"), std::to_string(c.price));
        // Balances are read again for each card, because the purchases before it have already
        // changed them.
        const int energy = player().energy();
        const int ruby = player().ruby();
        // The three offers cost 50 + 30 + 20 = 100 ruby together. A smaller starting balance stops
        // the test here, before it could look like a wrong payment.
        ASSERT_GE(ruby, c.price);
        ASSERT_TRUE(press(card + "/Buy"));
        EXPECT_EQ(player().energy(), energy + c.paid);
        EXPECT_EQ(player().ruby(), ruby - c.price);
    }
    // Short of ruby: the notice, and nothing paid or spent.
    player().addRuby(-player().ruby());
    const int energy = player().energy();
    ASSERT_TRUE(press("Shop/EnergyPage/Energy1/Buy"));
    EXPECT_TRUE(shown("Shop/NotEnoughtRuby"));
    EXPECT_EQ(player().energy(), energy);
    EXPECT_EQ(player().ruby(), 0);
    // The button on the notice does two things: it closes the notice and switches the shop to the
    // ruby page.
    ASSERT_TRUE(press("Shop/NotEnoughtRuby/Panel/GetRuby"));
    EXPECT_FALSE(shown("Shop/NotEnoughtRuby"));
    EXPECT_TRUE(shown("Shop/RubyPage"));
}

TEST_F(ShopScreenTest, TheRubyTabShowsTheFirstTimeBonusUntilThatPackIsBought) {
    shop().rubys.resize(2);
    // Assigning {} puts the fields of the first pack back to their defaults, so nothing from the
    // shipped pack leaks into the expected texts.
    shop().rubys[0] = {};
    shop().rubys[0].name = "Pack A";
    shop().rubys[0].realPrice = 5;
    shop().rubys[0].item = {"RUBY", Common::ItemTypeUI::RUBY, 100};
    shop().rubys[0].code = "PACK-A";
    shop().rubys[0].firstTimeBonus = 50;
    // Copied after the bonus is set, so the packs differ in code and price alone. If the second
    // one lost its banner later, the purchase of the first would have been recorded too broadly.
    shop().rubys[1] = shop().rubys[0];
    shop().rubys[1].code = "PACK-B";
    shop().rubys[1].realPrice = 1;
    openTab("RubyTab");
    const std::string a = "Shop/RubyPage/RubyPack1";
    EXPECT_TRUE(shown(a + "/FirstTimeBanner"));
    EXPECT_EQ(text(a + "/FirstTimeBanner/Text"), "First time buy \n<color=#28FF00FF>+50%</color>");
    EXPECT_EQ(text(a + "/Number"), "100<color=#28FF00FF> +50</color>");
    // A realPrice of 5 appears as 4.99, and the same figure has to turn up in the product id and
    // in the question the store asks.
    EXPECT_EQ(text(a + "/Buy/Price"), "4.99$");
    EXPECT_EQ(text(a + "/Title"), "Pack A");

    const int ruby = player().ruby();
    ASSERT_TRUE(press(a + "/Buy"));
    EXPECT_EQ(store().awaitingProduct(), "talvorin2_4.99");
    EXPECT_TRUE(shown("StoreCanvas/StoreDialog"));
    EXPECT_EQ(text("StoreCanvas/StoreDialog/Sheet/Message"), "Buy Pack A for $4.99?");
    ASSERT_TRUE(press("StoreCanvas/StoreDialog/Sheet/Confirm"));
    EXPECT_FALSE(shown("StoreCanvas/StoreDialog"));
    // The first purchase pays 100 plus 50% of 100, so 150. From then on the card shows the plain
    // 100.
    EXPECT_EQ(player().ruby(), ruby + 150);
    EXPECT_FALSE(shown(a + "/FirstTimeBanner"));
    EXPECT_EQ(text(a + "/Number"), "100");
    // Only the pack bought loses its bonus.
    EXPECT_TRUE(shown("Shop/RubyPage/RubyPack2/FirstTimeBanner"));
    // A purchase is remembered under "bought" plus the pack's code. The default of 0 means that a
    // key never written passes as well.
    EXPECT_EQ(PlayerPrefs::getInt("boughtPACK-B", 0), 0);

    // Cancelled in the store dialog: nothing changes.
    ASSERT_TRUE(press(a + "/Buy"));
    ASSERT_TRUE(press("StoreCanvas/StoreDialog/Sheet/Cancel"));
    EXPECT_EQ(player().ruby(), ruby + 150);
}

TEST_F(ShopScreenTest, PackagesShowTheirPricesAndTheirSaleAndThePagerSlidesFiftyPixelsAFrame) {
    // The discount is the part of the old price that is saved, with the fraction cut off: 5 to 2
    // saves 3/5, or 60%, and 30 to 20 saves 33.3%, shown as 33%. An old price of 0 has to give 0%
    // and must not be divided by.
    EXPECT_EQ(PackageSlot::saleOffText(5, 2), "Sale off\n60%");
    EXPECT_EQ(PackageSlot::saleOffText(30, 20), "Sale off\n33%");
    EXPECT_EQ(PackageSlot::saleOffText(0, 2), "Sale off\n0%");
    // The position in this list is the expected sprite id, so the order matters. Matching respects
    // case: "Starter" is unknown and gives -1.
    const char* kinds[] = {"starter", "material", "diamond", "plantium", "super", "rich"};
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(PackageSlot::titleSpriteId(kinds[i]), i);
    EXPECT_EQ(PackageSlot::titleSpriteId("Starter"), -1);

    openTab("PackagesTab");
    const std::string starter = "Shop/PackagesPage/Pager/Viewport/Content/Package-starter";
    EXPECT_EQ(text(starter + "/Price"), "4.99$");
    EXPECT_EQ(text(starter + "/Buy/RealPrice"), "1.99$");
    EXPECT_EQ(text(starter + "/SaleOff/Value"), "Sale off\n60%");

    PackagesController& pager = find<PackagesController>("Shop/PackagesPage");
    EXPECT_FALSE(shown("Shop/PackagesPage/BackBtn"));
    EXPECT_FLOAT_EQ(pager.holderX(), 1336);
    ASSERT_TRUE(press("Shop/PackagesPage/NextBtn")); // one frame of the move
    EXPECT_FLOAT_EQ(pager.holderX(), 1286);
    // One page is 1336 - 882 = 454 pixels wide. At 50 a frame that takes nine full steps and a
    // last one of 4, which must stop on the target and not run past it. The limit of 20 frames
    // keeps a pager that never settles from hanging the test.
    for (int frame = 0; frame < 20 && pager.moving(); ++frame)
        t.engine().stepFixed();
    EXPECT_FLOAT_EQ(pager.holderX(), 882);
    EXPECT_TRUE(shown("Shop/PackagesPage/BackBtn"));
    // The calls follow each other with no frame between them, so the target moves on before the
    // holder does. The last page has id 5 and lies at 1336 - 5 * 454 = -934. The 1816 pixels from
    // 882 take 37 frames, within the limit of 60.
    for (int page = 1; page < PackagesController::pageCount; ++page)
        pager.next();
    for (int frame = 0; frame < 60 && pager.moving(); ++frame)
        t.engine().stepFixed();
    EXPECT_EQ(pager.curID(), 5);
    EXPECT_FLOAT_EQ(pager.holderX(), -934);
    EXPECT_FALSE(shown("Shop/PackagesPage/NextBtn"));

    // Buying a package asks the store for its real price.
    ASSERT_TRUE(press(starter + "/Buy"));
    // The request is left pending; this test neither confirms nor cancels it.
    EXPECT_EQ(store().awaitingProduct(), "talvorin2_1.99");
}

TEST_F(ShopScreenTest, TheStarterPackPanelSellsTheStarterPackage) {
    UIController::current()->showStarterPack();
    t.engine().stepFixed();
    ASSERT_TRUE(shown("StarterPack"));
    const int gold = player().gold();
    ASSERT_TRUE(press("StarterPack/Panel/Package-starter/Buy"));
    EXPECT_EQ(store().awaitingProduct(), "talvorin2_1.99");
    // Confirms on the store itself, without the dialog's button, so the payout is shown to depend
    // on the store's answer and not on that widget.
    store().confirm();
    EXPECT_EQ(player().gold(), gold + 5000);
    t.engine().stepFixed();
    EXPECT_FALSE(shown("StarterPack")); // paid: the offer closes itself
    // The panel is opened a second time to cover the other way out, closing it without buying.
    UIController::current()->showStarterPack();
    t.engine().stepFixed();
    ASSERT_TRUE(press("StarterPack/Panel/Later"));
    t.engine().stepFixed();
    EXPECT_FALSE(shown("StarterPack"));
    // The upgrade popup is switched on directly, since what matters here is that the package card
    // inside it gets its price filled in.
    UIController::current()->parts().upgradePop->setActive(true);
    t.engine().stepFixed();
    EXPECT_EQ(text("UpgradePop/Panel/Package-material/Buy/RealPrice"), "4.99$");
}

// A player short of ruby in a level is sent to the level's shop, which sells ruby through the same store.
TEST_F(ShopScreenTest, TheLevelsShopSellsRubyThroughTheStore) {
    PlayerPrefs::setInt("theFirstGamePlay", 1);
    DataHolder::setSelectedMap(1);
    DataHolder::setSelectedLevel(1);
    SceneManager::loadScene("GamePlay");
    t.advance(0.5f);
    // The level must have started by now, because everything below goes through its manager.
    ASSERT_NE(GameManager::current(), nullptr);
    GameManager::current()->openShop();
    t.engine().stepFixed();
    ASSERT_TRUE(shown("shop/RubyPack1"));
    const int ruby = player().ruby();
    EXPECT_EQ(text("shop/Balance/Ruby"), std::to_string(ruby));
    ASSERT_TRUE(press("shop/RubyPack1/Buy"));
    ASSERT_TRUE(press("StoreCanvas/StoreDialog/Sheet/Confirm"));
    // Amount and bonus come from the shipped definitions, so retuning the shop does not break this
    // test. The integer division drops fractions, as in 100 + 100 * 50 / 100 = 150.
    const int bonus = shop().rubys[0].firstTimeBonus;
    const int number = shop().rubys[0].item.number;
    EXPECT_EQ(player().ruby(), ruby + number + number * bonus / 100);
    EXPECT_EQ(text("shop/Balance/Ruby"), std::to_string(player().ruby()));
    ASSERT_TRUE(press("shop/btnClose"));
    EXPECT_FALSE(shown("shop/RubyPack1"));
}

} // namespace
