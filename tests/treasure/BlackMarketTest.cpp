/*
 * Checks the market of ten rolled offers: when they are rolled again, what buying one costs and
 * gives, and how the set survives in stored settings. The start of the hour is a stored moment
 * compared with the device clock, so the tests move that moment or the clock and then reopen the
 * screen or let frames run. A roll is recognised by comparing the stored offers before and after
 * as text. Purchases are checked from both sides, the balances and the sold mark on the one hand
 * and the drawn card on the other.
 */
#include "TreasureFixture.h"

#include <map>

#include "model/items/BlackMarketData.h"
#include "model/items/MainItemsDefine.h"
#include "ui/inventory/OutOfSlotItemPopup.h"
#include "ui/market/BlackMarket.h"

namespace {

using T = Common::ItemTypeUI;
const std::string screenPath = "ScreensCanvas/BlackMarket";

class BlackMarketTest : public TreasureFixture {
  protected:
    void openMarket() { open("MenuCanvas/MarketButton"); }
    BlackMarket& market() { return *BlackMarket::current(); }
    // The raw stored text. Equal texts mean the same offers with the same sold marks, so a
    // purchase changes it as well as a roll.
    std::string offers() { return PlayerPrefs::getString("BlackMarketData"); }
    std::string countDown() { return text(screenPath + "/CountDown"); }
    std::string offer(int i, const std::string& part) {
        return screenPath + "/Offer" + std::to_string(i) + "/" + part;
    }
    // Finds an offer by kind, so that a test need not know where in the roll that kind sits. The
    // index also numbers the card on screen; -1 means no such offer.
    int firstOf(T type) {
        const auto& list = market().data().itemsToBuy();
        for (size_t i = 0; i < list.size(); ++i)
            if (list[i].type == type) return static_cast<int>(i);
        return -1;
    }
};

TEST_F(BlackMarketTest, ReopeningWithinTheHourKeepsTheOffersAfterItRollsAtOnce) {
    const struct {
        const char* name;
        int minutesLater;
        bool sameOffers;
        const char* shownText;
    } cases[] = {
        {"59 minutes", 59, true, "Free 01:00"},
        {"61 minutes", 61, false, "Free 01:00:00"},
    };
    openMarket();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Starts a fresh hour at the present moment for each case, so the time left over from the
        // previous case has no influence.
        storeMoment(BlackMarketData::timeKey, 0);
        reopen("BlackMarket");
        const std::string before = offers();
        // The screen is off while the clock jumps, so the elapsed time has to be noticed when it
        // is switched on again. 59 minutes leave 3600 - 3540 = 60 seconds, shown as 01:00; 61
        // minutes are past the end.
        screen("BlackMarket").setActive(false);
        Clock::advanceMillis(60000LL * c.minutesLater);
        screen("BlackMarket").setActive(true);
        t.engine().stepFixed();
        EXPECT_EQ(offers() == before, c.sameOffers);
        EXPECT_EQ(countDown(), c.shownText);
        if (!c.sameOffers) {
            // The new hour counts from the moment of the roll, not from the end of the old hour,
            // which was already a minute ago.
            EXPECT_EQ(PlayerPrefs::getString(BlackMarketData::timeKey), nowText());
        }
    }
}

TEST_F(BlackMarketTest, TheCountdownRollsOnScreenWhenTheHourEnds) {
    // A start 3598 seconds ago leaves two seconds of the hour.
    storeMoment(BlackMarketData::timeKey, 3598);
    openMarket();
    const std::string before = offers();
    EXPECT_EQ(countDown(), "Free 00:02");
    // Long enough to pass the end, yet short enough that less than a second of the new hour is
    // gone and the full 01:00:00 still shows.
    t.advance(2.1f);
    EXPECT_NE(offers(), before);
    EXPECT_EQ(countDown(), "Free 01:00:00");
}

TEST_F(BlackMarketTest, PaidRefreshRollsAndRestartsTheHour) {
    openMarket();
    // With only a minute left, a restart of the hour by the paid refresh is plainly visible in the
    // countdown.
    Clock::advanceMillis(59 * 60000LL);
    reopen("BlackMarket");
    ASSERT_EQ(countDown(), "Free 01:00");
    const std::string before = offers();
    // One ruby below the price of 50: the offers stay, nothing is taken and the popup names the
    // price. Exactly 50 is enough and leaves 0.
    setRuby(49);
    ASSERT_TRUE(press(screenPath + "/Refresh"));
    EXPECT_EQ(offers(), before);
    EXPECT_EQ(player().ruby(), 49);
    EXPECT_EQ(popup().parts().txtValue->text(), "50");
    setRuby(50);
    ASSERT_TRUE(press(screenPath + "/Refresh"));
    EXPECT_EQ(player().ruby(), 0);
    EXPECT_NE(offers(), before);
    EXPECT_EQ(countDown(), "Free 01:00:00");
    EXPECT_EQ(PlayerPrefs::getString(BlackMarketData::timeKey), nowText());
}

TEST_F(BlackMarketTest, EveryRollHoldsTheSameMixOfOffers) {
    openMarket();
    for (int roll = 0; roll < 5; ++roll) {
        std::map<T, int> kinds;
        for (const auto& o : market().data().itemsToBuy())
            ++kinds[o.type];
        // Comparing whole maps also catches a kind that should not be there. The counts add up to
        // the ten offers of a roll.
        EXPECT_EQ(kinds,
                  (std::map<T, int>{
                      {T::RES, 3}, {T::KEY, 2}, {T::SCROLL, 2}, {T::GOLD, 1}, {T::SKIP, 1}, {T::ENERGY, 1}}));
        // The refresh costs 50, so the balance is topped up each time; without it the next pass
        // would look at the same offers again.
        setRuby(50);
        market().refresh();
    }
}

TEST_F(BlackMarketTest, AnOfferIsBoughtOnceAndStaysSold) {
    openMarket();
    const int gold = firstOf(T::GOLD);
    ASSERT_GE(gold, 0);
    setRuby(1000);
    const int goldBefore = player().gold();
    ASSERT_TRUE(press(offer(gold, "Buy")));
    EXPECT_EQ(player().ruby(), 950);
    EXPECT_EQ(player().gold(), goldBefore + 10000);
    EXPECT_TRUE(shown(offer(gold, "SoldOut")));
    EXPECT_FALSE(shown(offer(gold, "Buy")));
    // The button is hidden by now, so buy() is called directly to show that the refusal sits in
    // the purchase itself and not just in the hidden button.
    market().buy(gold);
    EXPECT_EQ(player().ruby(), 950);
    EXPECT_EQ(player().gold(), goldBefore + 10000);
    // Sold in the store too: reopening keeps the mark.
    reopen("BlackMarket");
    EXPECT_TRUE(market().data().isSold(gold));
    EXPECT_TRUE(shown(offer(gold, "SoldOut")));
    // Drawn: count hidden at 1, price in rubies, product only for scrolls.
    const int scroll = firstOf(T::SCROLL);
    EXPECT_FALSE(shown(offer(scroll, "Number")));
    EXPECT_TRUE(shown(offer(scroll, "Product")));
    EXPECT_EQ(text(offer(scroll, "Buy/Price")), "50");
    EXPECT_EQ(text(offer(gold, "Number")), "x10k");
    EXPECT_EQ(text(offer(gold, "Name")), "Gold");
    EXPECT_FALSE(text(offer(scroll, "Name")).empty());
    EXPECT_FALSE(shown(offer(gold, "Product")));
}

TEST_F(BlackMarketTest, FullInventoryOrTooFewRubiesTakeNothing) {
    openMarket();
    // With no free cell left, both a resource and a scroll must be turned away before any ruby is
    // taken.
    leaveFreeMaterialCells(0);
    setRuby(1000);
    for (T type : {T::RES, T::SCROLL}) {
        const int id = firstOf(type);
        ASSERT_TRUE(press(offer(id, "Buy")));
        EXPECT_EQ(player().ruby(), 1000);
        EXPECT_FALSE(market().data().isSold(id));
        ASSERT_NE(OutOfSlotItemPopup::current(), nullptr);
        EXPECT_EQ(OutOfSlotItemPopup::current()->outOfSlot().typeOut(), OutOfSlotItem::TypeOut::SHOP);
        // Closes the notice, so that the next kind starts with it dismissed.
        OutOfSlotItemPopup::current()->ok();
    }
    // Keys always fit.
    const int key = firstOf(T::KEY);
    const std::string code = market().data().itemsToBuy()[static_cast<size_t>(key)].code;
    const int keys = inventory().getAllAttrByCode(code);
    ASSERT_TRUE(press(offer(key, "Buy")));
    // Ten keys for 100 ruby, bought with the inventory still full.
    EXPECT_EQ(player().ruby(), 900);
    EXPECT_EQ(inventory().getAllAttrByCode(code), keys + 10);
    // Without the rubies.
    setRuby(39);
    const int energy = firstOf(T::ENERGY);
    ASSERT_TRUE(press(offer(energy, "Buy")));
    EXPECT_EQ(player().ruby(), 39);
    EXPECT_FALSE(market().data().isSold(energy));
    EXPECT_EQ(popup().parts().txtValue->text(), "40");
}

TEST_F(BlackMarketTest, AClockSetBackGivesNoEarlyRollAndNoLongerWait) {
    openMarket();
    const struct {
        // Negative values put the stored start ahead of the clock, which is what setting the
        // device back looks like.
        const char* name;
        int secondsAgo;
    } cases[] = {{"an hour in the future", -3600}, {"a year in the future", -365 * 86400}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string before = offers();
        storeMoment(BlackMarketData::timeKey, c.secondsAgo);
        reopen("BlackMarket");
        // Time that seems to run backwards must not count as an hour gone by. The start is
        // replaced by the present moment, so the wait is one hour at most; left alone, a start a
        // year ahead would block the free roll for a year.
        EXPECT_EQ(offers(), before);
        EXPECT_EQ(countDown(), "Free 01:00:00");
        EXPECT_EQ(PlayerPrefs::getString(BlackMarketData::timeKey), nowText());
    }
}

TEST_F(BlackMarketTest, StoredOffersGetTheirPicturesBackOrAreRolledAgain) {
    openMarket();
    screen("BlackMarket").setActive(false);
    nlohmann::ordered_json stored = nlohmann::ordered_json::parse(offers());
    // The stored pictures are spoilt on purpose: after loading they must have been worked out
    // again from each offer's type and code and not taken from the text.
    for (auto& o : stored["itemToBuys"])
        o["icon"] = "nothing";
    stored["goldIcon"] = "nothing";
    const std::string codes = stored["itemToBuys"].dump();
    PlayerPrefs::setString("BlackMarketData", stored.dump());
    BlackMarketData restored;
    restored.loadFromPref();
    const MainItemsDefine& define = *t.holder().mainItemsDefine();
    for (const auto& o : restored.itemsToBuy()) {
        SCOPED_TRACE(o.code);
        if (o.type == T::GOLD) {
            EXPECT_EQ(o.icon, "icon/gold");
        }
        if (o.type == T::RES) {
            EXPECT_EQ(o.icon, define.getResByCode(o.code)->icon);
        }
        if (o.type == T::SCROLL) {
            EXPECT_EQ(o.icon, define.getScrollByCode(o.code)->icon);
        }
    }
    // A code the catalogue lacks cannot be sold: new offers.
    stored["itemToBuys"][0]["code"] = "NO-SUCH";
    stored["itemToBuys"][0]["type"] = 2;
    PlayerPrefs::setString("BlackMarketData", stored.dump());
    // Loads into the same object again, so the offers it held before must be replaced as well.
    restored.loadFromPref();
    for (const auto& o : restored.itemsToBuy())
        EXPECT_NE(o.code, "NO-SUCH");
    // One unknown code costs the whole stored set. Dropping just the bad offer would leave nine.
    EXPECT_EQ(restored.itemsToBuy().size(), 10u);
}

} // namespace
