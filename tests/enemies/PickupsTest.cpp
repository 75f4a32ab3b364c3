/*
 * Exercises coins, rubies, materials and scrolls in a simulated scene, and separately the display
 * that turns a number into digit sprites. In the pickup tests a builder creates the pickup,
 * attachRun gives it the shared level run, and a show call puts it in the arena. Random values are
 * forced before the show call that consumes them, which fixes the spawn. The hero's body is then
 * placed on the pickup and time advances, so the simulation itself finds the contact. Gains are
 * read from the run or, for scrolls, from the result screen's payout.
 */
#include "EnemiesFixture.h"
#include "model/items/MainItemsDefine.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/render/SpriteRenderer.h"
#include "play/pickups/Coin.h"
#include "play/pickups/ItemsDrop.h"
#include "play/pickups/ListCoins.h"
#include "play/pickups/MaterialItems.h"
#include "play/pickups/RubyEat.h"
#include "play/world/NumberDisplay.h"
#include "ui/result/GameResult.h"

namespace {

// Pickups in a small arena: a floor tagged "platform" and a hero body that walks into them.
class PickupsTest : public ::testing::Test {
  protected:
    // Declared first, so the engine is built before the other members and destroyed after them.
    TestEngine t;
    // Null until SetUp creates the object in the scene; the fixture does not own it.
    GameObject* heroBody = nullptr;
    // The run every pickup pays into, as the level scene's builder hands it over.
    std::shared_ptr<LevelRun> levelRun = std::make_shared<LevelRun>();
    LevelRun& run() { return *levelRun; }

    // The floor's box is 1 high around y -1.1, so its top is at -0.6. The hero's box is centred at
    // -0.3 + 1.0 = 0.7 and 2.2 high, so it spans -0.4 to 1.8: it clears the floor but reaches
    // whatever lies on it. The hero starts at x -50, far from the places where pickups appear.
    void SetUp() override {
        GameObject& floor = SceneManager::createObject("Floor");
        floor.setTag("platform");
        floor.transform().setPosition({0.0f, -1.1f, 0.0f});
        floor.addComponent<BoxCollider2D>(Vec3{200.0f, 1.0f, 1.0f}, false);
        heroBody = &SceneManager::createObject("Hero");
        heroBody->setTag("hero");
        heroBody->transform().setPosition({-50.0f, -0.3f, 0.0f});
        heroBody->addComponent<BoxCollider2D>(Vec3{1.0f, 2.2f, 1.0f}, false).setOffset({0.0f, 1.0f, 0.0f});
    }
    // Sets the position directly instead of moving the body there, so nothing on the way is
    // touched. The short advance is needed for the contact to be noticed before the test checks
    // the result.
    void walkHeroTo(float x) {
        heroBody->transform().setPosition({x, -0.3f, 0.0f});
        t.advance(0.05f);
    }
    void heroAway() {
        heroBody->transform().setPosition({-50.0f, -0.3f, 0.0f});
        t.advance(0.05f);
    }
};

TEST_F(PickupsTest, CoinsFlyOutRestOnTheFloorAndCountOnceWithTheGoldBonus) {
    ListCoins& list = ListCoins::build(nullptr, 6);
    list.attachRun(levelRun);
    GameConfig::setAddGoldDropBase(50);
    // 3 coins: value, push x, push y each.
    Random::forceNext({3, 9, 0, 400, 1, 50, 300, 5, -100, 499});
    list.showCoin({10.0f, 1.0f, 0.0f});
    EXPECT_EQ(list.burstSize(), 3);
    std::vector<Coin*> shown;
    // Pointers are kept because the ring reorders its coins; they stay in burst order, which
    // matches the forced values.
    for (Coin* c : list.coins())
        if (c->collectable()) shown.push_back(c);
    ASSERT_EQ(shown.size(), 3u);
    EXPECT_EQ(shown[0]->value(), 13); // 9 + 9 x 50 / 100
    // The bonus is an integer division, so small coins lose the fraction: 1 + 1 x 50 / 100 stays
    // 1, and 5 + 5 x 50 / 100 is 5 + 2 = 7.
    EXPECT_EQ(shown[1]->value(), 1);
    EXPECT_EQ(shown[2]->value(), 7);
    EXPECT_EQ(list.coins().back(), shown[2]) << "the ring moves used coins to its end";
    t.advance(3.0f);
    for (Coin* c : shown) {
        // Resting height is the floor's top, -0.6, plus 0.25 for the coin, which gives about
        // -0.35.
        EXPECT_TRUE(c->parts().rigid->isGrounded());
        EXPECT_NEAR(c->transform().position().y, -0.6f + 0.25f, 0.05f);
    }
    for (Coin* c : shown) {
        walkHeroTo(c->transform().position().x);
        EXPECT_FALSE(c->collectable());
        // The label must show the value with the bonus included, the same amount that the run
        // receives.
        EXPECT_EQ(c->parts().txtCoin->shownText(), std::to_string(c->value()));
        heroAway();
    }
    EXPECT_EQ(run().earnedCoin(), 13 + 1 + 7);
    // The coin object is still in place after it was taken, so this touch really meets it; the
    // total must stay at 13 + 1 + 7 = 21.
    walkHeroTo(shown[0]->transform().position().x);
    EXPECT_EQ(run().earnedCoin(), 21) << "a second touch never counts twice";
    t.advance(10.0f);
    EXPECT_TRUE(shown[0]->gameObject().activeSelf()) << "coins have no time-out";
}

TEST_F(PickupsTest, RubyIsTakenOnceOrVanishesAfterFiveSeconds) {
    RubyEat& ruby = RubyEat::build(nullptr);
    ruby.attachRun(levelRun);
    // The forced value picks the height: 1 puts the ruby at -0.3, within a walking hero's reach,
    // and 0 puts it at 2.8, above the hero's top of 1.8.
    Random::forceNext({1});
    ruby.onReady(4.0f);
    EXPECT_TRUE(ruby.canEat());
    EXPECT_FLOAT_EQ(ruby.transform().position().y, -0.3f);
    walkHeroTo(4.0f);
    EXPECT_EQ(run().earnedRuby(), 1);
    EXPECT_FALSE(ruby.canEat());
    EXPECT_TRUE(ruby.parts().effImpact->activeSelf());
    heroAway();

    Random::forceNext({0});
    // The same object is shown again after being taken, so onReady has to make it edible once more
    // and restart its five seconds.
    ruby.onReady(8.0f);
    EXPECT_FLOAT_EQ(ruby.transform().position().y, 2.8f);
    t.advance(4.9f);
    EXPECT_TRUE(ruby.canEat());
    // 4.9 + 0.2 = 5.1 seconds, just past the limit, while the check before it lies just inside.
    t.advance(0.2f);
    EXPECT_FALSE(ruby.canEat());
    EXPECT_FALSE(ruby.parts().sprite->activeSelf());
    // Raised to y 2, the hero's box spans 1.9 to 4.1 and covers the ruby's height of 2.8. The
    // count therefore stays at 1 because the ruby has expired, not because it is out of reach.
    heroBody->transform().setPosition({8.0f, 2.0f, 0.0f});
    t.advance(0.05f);
    EXPECT_EQ(run().earnedRuby(), 1);
}

TEST_F(PickupsTest, MaterialsAddTheirCountToTheirTallyOrExpire) {
    MaterialItems& m = MaterialItems::build(nullptr);
    m.attachRun(levelRun);
    Random::forceNext({0.0});
    // The arguments are the material's number, its count and the x position. Numbers start at 1
    // and the tally at 0, so material 5 is counted in materials()[4].
    m.onShow(5, 3, 6.0f);
    EXPECT_TRUE(m.canEat());
    EXPECT_FALSE(m.parts().sprite->sprite().empty());
    walkHeroTo(6.0f);
    EXPECT_EQ(run().materials()[4], 3);
    EXPECT_EQ(m.parts().number->shownText(), "3");
    // Once taken, the picture gives way to the count.
    EXPECT_TRUE(m.parts().sprite->sprite().empty());
    heroAway();

    Random::forceNext({0.0});
    m.onShow(2, 1, 12.0f);
    t.advance(5.1f);
    EXPECT_FALSE(m.canEat());
    // Walking over the expired material must leave the tally of material 2, at index 1, untouched.
    walkHeroTo(12.0f);
    EXPECT_EQ(run().materials()[1], 0);

    m.onShow(13, 1, 12.0f); // no such material: nothing shows
    EXPECT_FALSE(m.canEat());
}

TEST_F(PickupsTest, TheScrollGoesToTheLevelResultOrIsLostAfterFiveSeconds) {
    GameObject& resultObj = SceneManager::createObject("GameResult");
    // The result screen is inactive before its component is added, yet it must still receive the
    // scrolls picked up during the level.
    resultObj.setActive(false);
    GameResult& result = resultObj.addComponent<GameResult>();
    ItemsDrop& drop = ItemsDrop::build(nullptr);
    drop.attachRun(levelRun);
    const std::string code = t.holder().mainItemsDefine()->scrollItems.front().code;
    Random::forceNext({1.0});
    drop.onShow(code, 3.0f);
    EXPECT_TRUE(drop.gameObject().activeSelf());
    EXPECT_FALSE(drop.parts().imgItem->sprite().empty());
    walkHeroTo(4.0f);
    ASSERT_EQ(result.payout().pickedScrolls().size(), 1u);
    EXPECT_EQ(result.payout().pickedScrolls()[0], code);
    // The scroll is paid at the touch, but its object is switched off only afterwards; 1.1 seconds
    // covers that delay.
    t.advance(1.1f);
    EXPECT_FALSE(drop.gameObject().activeSelf());
    heroAway();

    // The hero is away this time, so the scroll runs out its five seconds and the payout keeps
    // only the first one.
    drop.onShow(code, 20.0f);
    t.advance(5.1f);
    EXPECT_FALSE(drop.gameObject().activeSelf());
    EXPECT_EQ(result.payout().pickedScrolls().size(), 1u);
}

// After the level's end its result has paid: what lies on the floor stays there and counts nothing.
TEST_F(PickupsTest, NothingIsTakenOnceTheLevelIsOver) {
    GameObject& resultObj = SceneManager::createObject("GameResult");
    resultObj.setActive(false);
    resultObj.addComponent<GameResult>(); // becomes the current result screen
    ListCoins& list = ListCoins::build(nullptr, 2);
    list.attachRun(levelRun);
    // One coin of value 5 with no push, so it drops straight down at x 2, where the other pickups
    // are shown too.
    Random::forceNext({1, 5, 0, 0});
    list.showCoin({2.0f, 1.0f, 0.0f});
    RubyEat& ruby = RubyEat::build(nullptr);
    ruby.attachRun(levelRun);
    Random::forceNext({1});
    ruby.onReady(2.0f);
    MaterialItems& material = MaterialItems::build(nullptr);
    material.attachRun(levelRun);
    Random::forceNext({0.0});
    material.onShow(5, 3, 2.0f);
    ItemsDrop& scroll = ItemsDrop::build(nullptr);
    scroll.attachRun(levelRun);
    Random::forceNext({1.0});
    scroll.onShow(t.holder().mainItemsDefine()->scrollItems.front().code, 2.0f);
    // About 1.15 seconds pass from here to the end of the test, well under the five-second limit,
    // so no pickup can expire and distort the checks.
    t.advance(1.0f); // the coin lands

    run().setEndGame(true);
    walkHeroTo(2.0f);
    EXPECT_EQ(run().earnedCoin(), 0);
    EXPECT_EQ(run().earnedRuby(), 0);
    EXPECT_EQ(run().materials()[4], 0);
    EXPECT_TRUE(GameResult::current()->payout().pickedScrolls().empty());
    // Refused pickups must also remain edible; otherwise the continue below would have nothing to
    // take.
    EXPECT_TRUE(ruby.canEat() && material.canEat() && scroll.canEat());

    // A continue brings the level back: the same pickups are taken.
    run().setEndGame(false);
    // The hero steps off and back on so that the pickups are met by a new contact.
    heroAway();
    walkHeroTo(2.0f);
    EXPECT_GT(run().earnedCoin(), 0);
    EXPECT_EQ(run().earnedRuby(), 1);
    EXPECT_EQ(run().materials()[4], 3);
    EXPECT_EQ(GameResult::current()->payout().pickedScrolls().size(), 1u);
}

TEST(NumberDisplayTest, DrawsDigitsMostSignificantFirstAndStopsAt99999) {
    TestEngine t;
    GameObject& obj = SceneManager::createObject("number");
    NumberDisplay& n = obj.addComponent<NumberDisplay>();
    struct Case {
        int value;
        const char* text;
    };
    // One display is reused for all cases, so leftovers would show: -5 follows a five-digit number
    // and must leave a single 0. Values are held between 0 and 99999.
    for (const Case& c : {Case{0, "0"}, Case{7, "7"}, Case{130, "130"}, Case{99999, "99999"},
                          Case{123456, "99999"}, Case{-5, "0"}}) {
        n.setNumberRed(c.value);
        EXPECT_EQ(n.shownText(), c.text) << c.value;
    }
    n.setNumberGold(40);
    // Digits fill the slots from the left, so 40 uses slots 0 and 1, and unused slots hold an
    // empty sprite name.
    EXPECT_EQ(n.digits()[0], "number/gold/4");
    EXPECT_EQ(n.digits()[1], "number/gold/0");
    EXPECT_TRUE(n.digits()[2].empty());
}

} // namespace
