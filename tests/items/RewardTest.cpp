/*
 * Checks what Reward::give adds to the player and the inventory, and which offers BlackMarketData
 * rolls. Both run against a full TestEngine, whose DataHolder supplies the player data, the
 * inventory and the catalogue. The reward test measures differences, since one player goes through
 * the whole table; the market test checks a random roll by kind and then a forced roll position by
 * position.
 */
#include <gtest/gtest.h>

#include "model/holder/DataHolder.h"
#include "model/items/BlackMarketData.h"
#include "model/items/CommonItem.h"
#include "model/items/MainItemsDefine.h"
#include "model/progression/Inventory.h"
#include "model/progression/PlayerData.h"
#include "model/progression/Reward.h"
#include "platform/core/Random.h"
#include "platform/store/PlayerPrefs.h"
#include "support/TestEngine.h"

namespace {

Common::Item item(Common::ItemTypeUI type, const std::string& code, int number) {
    Common::Item i;
    i.type = type;
    i.code = code;
    i.number = number;
    return i;
}

class RewardTest : public ::testing::Test {
  protected:
    // Forced numbers sit in Random itself and outlast the fixture, so leftovers would steer the
    // draws of the next test.
    void TearDown() override { Random::clearForced(); }
    PlayerData& player() { return *t.holder().playerData(); }
    Inventory& inv() { return *t.holder().inventory(); }
    TestEngine t;
};

} // namespace

TEST_F(RewardTest, PaysEachType) {
    using T = Common::ItemTypeUI;
    struct Case {
        Common::Item reward;
        int multiple;
        int gold, ruby, skip, energy;   // gains
        int pieces, scrolls, res, keys; // gains in the inventory
    };
    // The multiple scales the number: 500 gold times 3 is 1500, and 10 keys times 2 is 20. Scrolls
    // and equipment come one at a time, so a number of 5 or 3 still adds a single item. For
    // SCROLL_RANDOM the code is a colour number in text form.
    const std::vector<Case> cases = {
        {item(T::GOLD, "GOLD", 500), 1, 500, 0, 0, 0, 0, 0, 0, 0},
        {item(T::GOLD, "GOLD", 500), 3, 1500, 0, 0, 0, 0, 0, 0, 0},
        {item(T::RUBY, "RUBY", 20), 1, 0, 20, 0, 0, 0, 0, 0, 0},
        {item(T::SKIP, "SKIP", 2), 1, 0, 0, 2, 0, 0, 0, 0, 0},
        {item(T::ENERGY, "ENERGY", 30), 1, 0, 0, 0, 30, 0, 0, 0, 0},
        {item(T::RES, "CAT", 120), 1, 0, 0, 0, 0, 0, 0, 120, 0},
        {item(T::KEY, "SILVER-KEY", 10), 2, 0, 0, 0, 0, 0, 0, 0, 20},
        {item(T::SCROLL, "ARMOR-TITAN-RED-SCROLL", 5), 1, 0, 0, 0, 0, 0, 1, 0, 0},
        {item(T::MAINITEM, "RING-TITAN-PINK", 3), 1, 0, 0, 0, 0, 1, 0, 0, 0},
        {item(T::SCROLL_RANDOM, "3", 4), 1, 0, 0, 0, 0, 0, 1, 0, 0},
        {item(T::RES, "MOON-DUST", 10), 1, 0, 0, 0, 0, 0, 0, 0, 0}, // unknown: skipped, logged
        {item(T::MAINITEM, "HELMET-X", 1), 1, 0, 0, 0, 0, 0, 0, 0, 0},
        {item(T::SCROLL_RANDOM, "0", 1), 1, 0, 0, 0, 0, 0, 0, 0, 0}, // no white scrolls in the catalogue
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << static_cast<int>(c.reward.type) << " " << c.reward.code);
        const int gold = player().gold(), ruby = player().ruby(), skip = player().skip(),
                  energy = player().energy();
        const size_t pieces = inv().mainItems().size(), scrolls = inv().scrollItems().size();
        const int res = inv().getAllResByCode("CAT"), keys = inv().getAllAttrByCode("SILVER-KEY");
        Common::Item r = c.reward;
        Reward::give(r, c.multiple);
        EXPECT_EQ(player().gold() - gold, c.gold);
        EXPECT_EQ(player().ruby() - ruby, c.ruby);
        EXPECT_EQ(player().skip() - skip, c.skip);
        EXPECT_EQ(player().energy() - energy, c.energy);
        // Sizes are unsigned: a list that shrank would give a huge difference and fail the check.
        EXPECT_EQ(inv().mainItems().size() - pieces, static_cast<size_t>(c.pieces));
        EXPECT_EQ(inv().scrollItems().size() - scrolls, static_cast<size_t>(c.scrolls));
        EXPECT_EQ(inv().getAllResByCode("CAT") - res, c.res);
        EXPECT_EQ(inv().getAllAttrByCode("SILVER-KEY") - keys, c.keys);
    }
    const MainItemsDefine& define = *t.holder().mainItemsDefine();
    // The last scroll came from the SCROLL_RANDOM row with code 3, as the row with code 0 added
    // none, so 3 has to mean PINK.
    EXPECT_EQ(define.getScrollByCode(inv().scrollItems().back().code)->color, ItemColor::PINK);
    EXPECT_EQ(inv().mainItems().back().level, 0);
}

TEST_F(RewardTest, BlackMarketRollMakesTenOffers) {
    using T = Common::ItemTypeUI;
    BlackMarketData market;
    market.loadAuthored();
    // A sold mark set before the roll shows that initItem clears the status of all ten offers.
    market.markSold(4);
    market.initItem();
    ASSERT_EQ(market.itemsToBuy().size(), 10u);
    EXPECT_EQ(market.status(), (std::array<int, 10>{}));
    std::map<T, int> kinds;
    const MainItemsDefine& define = *t.holder().mainItemsDefine();
    for (const auto& offer : market.itemsToBuy()) {
        ++kinds[offer.type];
        EXPECT_FALSE(offer.icon.empty());
        // The order of the offers is random, so each one is checked by its kind; a kind not listed
        // here fails the test.
        switch (offer.type) {
        case T::RES:
            EXPECT_GE(static_cast<int>(define.getResByCode(offer.code)->color), 2);
            EXPECT_EQ(offer.number, 100);
            EXPECT_EQ(offer.price, 50);
            break;
        case T::KEY:
            EXPECT_NE(define.getAttrByCode(offer.code), nullptr);
            EXPECT_EQ(offer.price, 100);
            break;
        case T::SCROLL:
            EXPECT_NE(define.getScrollByCode(offer.code), nullptr);
            EXPECT_EQ(offer.number, 1);
            break;
        case T::GOLD:
            EXPECT_EQ(offer.number, 10000);
            break;
        case T::SKIP:
            EXPECT_EQ(offer.number, 100);
            break;
        case T::ENERGY:
            EXPECT_EQ(offer.price, 40);
            break;
        default:
            ADD_FAILURE() << "unexpected kind";
        }
    }
    EXPECT_EQ(kinds,
              (std::map<T, int>{
                  {T::RES, 3}, {T::KEY, 2}, {T::SCROLL, 2}, {T::GOLD, 1}, {T::SKIP, 1}, {T::ENERGY, 1}}));
    // The test never saves the market itself, so equal JSON shows that initItem writes the roll.
    BlackMarketData stored;
    stored.loadFromPref();
    EXPECT_EQ(stored.toJson(), market.toJson());

    // Seven forced picks (the first in range each time), then ten swaps with position 0, which rotate the
    // table order by one.
    Random::forceNext({0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0});
    market.initItem();
    std::vector<T> order;
    for (const auto& offer : market.itemsToBuy())
        order.push_back(offer.type);
    // Three materials, two keys and two scrolls make the seven picks; gold, skip and energy need
    // none. The table runs from the materials to the scrolls, so after the rotation the last
    // scroll stands first, the first material is at position 1 and the first key at 4.
    EXPECT_EQ(order, (std::vector<T>{T::SCROLL, T::RES, T::RES, T::RES, T::KEY, T::KEY, T::GOLD, T::SKIP,
                                     T::ENERGY, T::SCROLL}));
    EXPECT_EQ(market.itemsToBuy()[1].code, "VAI-THO");
    EXPECT_EQ(market.itemsToBuy()[4].code, "SILVER-KEY");
    EXPECT_EQ(market.itemsToBuy()[6].icon, "icon/gold");
}
