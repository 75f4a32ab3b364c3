/*
 * Covers the four kinds of chest, numbered 0 to 3 as silver, golden, diamond and legendary: the
 * content rules, the random draw, the buttons on the cards, and opening with keys, rubies or for
 * free. Refused openings are checked by comparing the rewards held, keys, flags and rubies before
 * and after. The free openings of the first three kinds depend on stored start moments measured
 * against the device clock, so the later tests shift those moments, the clock or the whole engine.
 * Many checks call the manager directly, because the button for a forbidden action is hidden.
 */
#include "TreasureFixture.h"

#include <set>

#include "model/chests/ChestReward.h"
#include "model/chests/ChestsData.h"
#include "model/data/TutorialManager.h"
#include "model/items/MainItemsDefine.h"
#include "platform/core/Random.h"
#include "platform/store/MemoryPrefs.h"
#include "ui/inventory/OutOfSlotItemPopup.h"
#include "ui/treasure/ChestCountDown.h"
#include "ui/treasure/ChestManager.h"

namespace {

const std::string screenPath = "ScreensCanvas/Treasure";

// The kind counts from 0, while the stored countdown keys count from 1: card 0 goes with
// COUNTDOWN-KEY1.
std::string card(int kind, const std::string& part) {
    return screenPath + "/Chest" + std::to_string(kind) + "/" + part;
}

class ChestTest : public TreasureFixture {
  protected:
    void openTreasure() { open("MenuCanvas/TreasureButton"); }
    ChestManager& manager() { return *ChestManager::current(); }
    const MainItemsDefine& catalogue() { return *t.holder().mainItemsDefine(); }
};

TEST_F(ChestTest, AuthoredRangesHoldAMaterialAndAScrollForEveryKind) {
    ChestsData data;
    // The shipped content must pass first; the broken variants below are copies of it with one
    // thing changed.
    ASSERT_NO_THROW(data.load(catalogue()));
    ASSERT_EQ(data.chests.size(), 4u);
    const struct {
        const char* name;
        int kind;
        ItemColor lo, hi;
    } broken[] = {
        {"no material of that rarity", 0, ItemColor::WHITE, ItemColor::WHITE},
        {"inverted range", 1, ItemColor::RED, ItemColor::BLUE},
    };
    for (const auto& c : broken) {
        SCOPED_TRACE(c.name);
        // A fresh copy for each case, so that the error can come only from the range just set and
        // not from the case before.
        ChestsData bad = data;
        bad.chests[static_cast<size_t>(c.kind)].minColor = c.lo;
        bad.chests[static_cast<size_t>(c.kind)].maxColor = c.hi;
        EXPECT_THROW(bad.check(catalogue(), "ChestsData"), ContentError);
    }
    ChestsData missing = data;
    // Three well-formed chests are still an error, because each kind has to be present.
    missing.chests.pop_back();
    EXPECT_THROW(missing.check(catalogue(), "ChestsData"), ContentError);
}

TEST_F(ChestTest, DrawSplitsAtThirtyNineAndStaysInTheChestsRange) {
    ChestsData data;
    data.load(catalogue());
    // r = 39 is the last material draw, 40 the first scroll draw.
    Random::forceNext({39, 0});
    const ChestReward material = ChestReward::draw(data.chest(ChestType::GOLDEN));
    EXPECT_TRUE(material.isMaterial());
    // The cast to a reference throws if the reward is no resource, so this also confirms its type.
    // A material comes as a stack of 50.
    EXPECT_EQ(dynamic_cast<const ResourceItemInven&>(material.item()).number, 50);
    Random::forceNext({40, 0});
    EXPECT_FALSE(ChestReward::draw(data.chest(ChestType::GOLDEN)).isMaterial());

    for (const Chest& chest : data.chests) {
        SCOPED_TRACE(static_cast<int>(chest.type));
        int materials = 0;
        for (int n = 0; n < 200; ++n) {
            const ChestReward r = ChestReward::draw(chest);
            // The two lookups return different pointer types, so both are cast to the common base
            // for the conditional expression. A code missing from the catalogue shows up as null
            // and stops the test.
            const NItem* d = r.isMaterial()
                                 ? static_cast<const NItem*>(catalogue().getResByCode(r.item().code))
                                 : static_cast<const NItem*>(catalogue().getScrollByCode(r.item().code));
            ASSERT_NE(d, nullptr) << r.item().code;
            // Both ends of the rarity range belong to it.
            EXPECT_GE(d->color, chest.minColor);
            EXPECT_LE(d->color, chest.maxColor);
            materials += r.isMaterial() ? 1 : 0;
        }
        // With 40 chances in 100, about 80 of 200 draws should be materials. The limits of 40 and
        // 120 are wide enough for chance and still catch a swapped or one-sided split.
        EXPECT_GT(materials, 40);
        EXPECT_LT(materials, 120);
    }
}

TEST_F(ChestTest, ButtonsFollowKeysAndFreeFlags) {
    const struct {
        const char* name;
        int kind;
        int keys;
        bool freeFlag;
        // For a single opening exactly one of the first three is expected: a key comes before the
        // free open, and the free open before rubies. For ten it is the key button from 10 keys up
        // and the ruby button below that.
        bool free, useOne, buyOne, useTen, buyTen;
    } cases[] = {
        {"12 silver keys", 0, 12, false, false, true, false, true, false},
        {"3 silver keys", 0, 3, false, false, true, false, false, true},
        {"0 golden, free waiting", 1, 0, true, true, false, false, false, true},
        {"0 diamond, nothing waiting", 2, 0, false, false, false, true, false, true},
        {"a key beats the free open", 2, 1, true, false, true, false, false, true},
        {"10 legendary keys", 3, 10, false, false, true, false, true, false},
    };
    openTreasure();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Keys and free flags belong to the player and outlast a case, so both are cleared.
        // Passing 0 to addFreeKey sets the flag back; it does not add nothing to it.
        inventory().removeAllAttritionItems();
        for (int k = 0; k < 3; ++k)
            inventory().addFreeKey(k, 0);
        giveKeys(ChestKinds::keyCode[static_cast<size_t>(c.kind)], c.keys);
        if (c.freeFlag) inventory().addFreeKey(c.kind, 1);
        // The inventory was changed behind the screen's back, so the cards have to be redrawn
        // before they are read.
        manager().setUI();
        EXPECT_EQ(text(card(c.kind, "KeyNumber")), "x" + std::to_string(c.keys));
        // There are free flags for the first three kinds only, so the legendary card is left out
        // here.
        if (c.kind < 3) {
            EXPECT_EQ(shown(card(c.kind, "FreeX1")), c.free);
        }
        EXPECT_EQ(shown(card(c.kind, "UseKeyX1")), c.useOne);
        EXPECT_EQ(shown(card(c.kind, "RubyX1")), c.buyOne);
        EXPECT_EQ(shown(card(c.kind, "UseKeyX10")), c.useTen);
        EXPECT_EQ(shown(card(c.kind, "RubyX10")), c.buyTen);
    }
}

TEST_F(ChestTest, OpeningTenWithTwelveKeysLeavesTwo) {
    // Given before the screen opens, so the first drawing of the cards already counts them.
    giveKeys("SILVER-KEY", 12);
    openTreasure();
    const int before = rewardsHeld();
    ASSERT_TRUE(press(card(0, "UseKeyX10")));
    EXPECT_EQ(inventory().getAllAttrByCode("SILVER-KEY"), 2);
    EXPECT_TRUE(shown(screenPath + "/Openx10Chest"));
    EXPECT_FALSE(shown(card(0, "UseKeyX10")));
    EXPECT_TRUE(shown(card(0, "UseKeyX1")));
    EXPECT_EQ(text(card(0, "KeyNumber")), "x2");
    // Ten rewards: 50 units per material, one per scroll.
    const int added = rewardsHeld() - before;
    EXPECT_GE(added, 10);
    // Taking away one unit per scroll must leave whole stacks of 50. Four materials and six
    // scrolls, for example, add 206, and 206 - 6 = 200. This relies on the player holding no
    // scrolls beforehand. Ten scrolls are the smallest result, hence the lower limit of 10 above.
    EXPECT_EQ((added - static_cast<int>(inventory().scrollItems().size())) % 50, 0);
    // The items are numbered from 0, so Item9 is the tenth reward.
    EXPECT_FALSE(text(screenPath + "/Openx10Chest/Panel/Item9/Name").empty());

    // One key: one reward, one key gone; no key: the press is refused.
    ASSERT_TRUE(press(screenPath + "/Openx10Chest/Panel/OK"));
    ASSERT_TRUE(press(card(0, "UseKeyX1")));
    EXPECT_EQ(inventory().getAllAttrByCode("SILVER-KEY"), 1);
    EXPECT_TRUE(shown(screenPath + "/OpenChest"));
    // While a tutorial is running, opening with a key is refused and the key is kept. The flag is
    // put back straight afterwards, or the openings below would be refused too.
    TutorialManager::setTutorialing(true);
    manager().useX1Key(ChestType::SILVER);
    TutorialManager::setTutorialing(false);
    EXPECT_EQ(inventory().getAllAttrByCode("SILVER-KEY"), 1);
    // The last key, then presses that find too few keys get nothing.
    manager().useX1Key(ChestType::SILVER);
    EXPECT_EQ(inventory().getAllAttrByCode("SILVER-KEY"), 0);
    const int held = rewardsHeld();
    manager().useX1Key(ChestType::SILVER);
    manager().usex10Key(ChestType::SILVER);
    EXPECT_EQ(rewardsHeld(), held);
}

TEST_F(ChestTest, FreeGoldenOpenRestartsItsEightHours) {
    inventory().addFreeKey(1, 1);
    openTreasure();
    EXPECT_TRUE(shown(card(1, "FreeX1")));
    EXPECT_FALSE(shown(card(1, "RubyX1")));
    const int before = rewardsHeld();
    ASSERT_TRUE(press(card(1, "FreeX1")));
    EXPECT_GT(rewardsHeld(), before);
    // The flag is used up and the countdown starts over at the moment of opening. The golden chest
    // is kind 1, so its start lies under the second key.
    EXPECT_EQ(inventory().freeKey()[1], 0);
    EXPECT_EQ(PlayerPrefs::getString("COUNTDOWN-KEY2"), nowText());
    EXPECT_FALSE(shown(card(1, "FreeX1")));
    EXPECT_TRUE(shown(card(1, "RubyX1")));
    EXPECT_EQ(text(card(1, "CountDown")), "Free after: 08:00:00");
    // A second press before anything else gets nothing.
    const int held = rewardsHeld();
    // Called directly because the button is gone; the manager itself has to see that the flag is
    // 0.
    manager().freex1(ChestType::GOLDEN);
    EXPECT_EQ(rewardsHeld(), held);
}

TEST_F(ChestTest, NoRoomShowsTheNoticeAndChangesNothing) {
    const struct {
        const char* name;
        int freeCells;
        // A pointer to the manager's method lets one loop try the five ways of opening against the
        // same expectations.
        void (ChestManager::*open)(ChestType);
        OutOfSlotItem::TypeOut notice;
    } cases[] = {
        {"one chest with rubies", 0, &ChestManager::buyX1Key, OutOfSlotItem::TypeOut::CHEST_X1},
        {"one chest with a key", 0, &ChestManager::useX1Key, OutOfSlotItem::TypeOut::CHEST_X1},
        {"free chest", 0, &ChestManager::freex1, OutOfSlotItem::TypeOut::CHEST_X1},
        {"ten with rubies, nine cells", 9, &ChestManager::buyx10Key, OutOfSlotItem::TypeOut::CHEST_X10},
        {"ten with keys, nine cells", 9, &ChestManager::usex10Key, OutOfSlotItem::TypeOut::CHEST_X10},
    };
    // Keys, a free flag and rubies are all plentiful, which leaves the lack of room as the only
    // possible reason for a refusal.
    giveKeys("SILVER-KEY", 10);
    inventory().addFreeKey(0, 1);
    setRuby(5000);
    openTreasure();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Ten chests need ten free cells, so nine are one too few; a single chest is refused at
        // none.
        leaveFreeMaterialCells(c.freeCells);
        const int held = rewardsHeld();
        (manager().*c.open)(ChestType::SILVER);
        OutOfSlotItemPopup* notice = OutOfSlotItemPopup::current();
        ASSERT_NE(notice, nullptr);
        EXPECT_TRUE(notice->outOfSlot().shown());
        EXPECT_EQ(notice->outOfSlot().typeOut(), c.notice);
        EXPECT_EQ(notice->outOfSlot().content(), OutOfSlotItem::contentTemplate().at(c.notice));
        // Dismissed before the next case, whose own attempt must bring the notice up again.
        notice->ok();
        EXPECT_EQ(rewardsHeld(), held);
        EXPECT_EQ(player().ruby(), 5000);
        EXPECT_EQ(inventory().getAllAttrByCode("SILVER-KEY"), 10);
        EXPECT_EQ(inventory().freeKey()[0], 1);
    }
    // A cell that an unfilled stack could take still counts as needed.
    leaveFreeMaterialCells(1);
    // One free cell is enough for one chest, and only now are the 30 rubies taken.
    manager().buyX1Key(ChestType::SILVER);
    EXPECT_EQ(player().ruby(), 5000 - 30);
}

TEST_F(ChestTest, TooFewRubiesChangeNothing) {
    const struct {
        const char* name;
        // Each balance is one ruby below the price, the closest value that must still be refused.
        int ruby;
        std::string button;
        int price;
    } cases[] = {
        {"silver x1", 29, card(0, "RubyX1"), 30},
        {"legendary x10", 1079, card(3, "RubyX10"), 1080},
    };
    openTreasure();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        setRuby(c.ruby);
        const int held = rewardsHeld();
        ASSERT_TRUE(press(c.button));
        EXPECT_EQ(player().ruby(), c.ruby);
        EXPECT_EQ(rewardsHeld(), held);
        EXPECT_FALSE(shown(screenPath + "/OpenChest"));
        EXPECT_FALSE(shown(screenPath + "/Openx10Chest"));
        EXPECT_TRUE(popup().isShowing());
        EXPECT_EQ(popup().parts().txtValue->text(), std::to_string(c.price));
    }
    // The exact price is accepted and leaves nothing over.
    setRuby(1080);
    ASSERT_TRUE(press(card(3, "RubyX10")));
    EXPECT_EQ(player().ruby(), 0);
    EXPECT_TRUE(shown(screenPath + "/Openx10Chest"));
}

// The countdown of the free keys lives in the stored moments and the device clock.
class ChestCountDownTest : public TreasureFixture {};

// A widget of the running game by its path of object names ("ScreensCanvas/Treasure/Chest0/FreeX1").
GameObject* objectAt(const std::string& path) {
    // Without a slash, substr(0, npos) yields the whole path, so the name of a root object alone
    // works too. Null comes back when either the root or the child is not found.
    const size_t slash = path.find('/');
    GameObject* root = SceneManager::findByName(path.substr(0, slash), true);
    if (root == nullptr || slash == std::string::npos) return root;
    Transform* found = root->transform().find(path.substr(slash + 1));
    return found ? &found->gameObject() : nullptr;
}

void openTreasureOn(TestEngine& engine) {
    // Stands in for the fixture's way of opening a screen, since the restart test manages its own
    // engines.
    ASSERT_TRUE(objectAt("MenuCanvas/TreasureButton")->getComponent<Button>()->click());
    engine.engine().stepFixed();
    engine.engine().stepFixed();
}

TEST(ChestRestartTest, CountdownSurvivesARestart) {
    const struct {
        const char* name;
        int later;
        bool freeSilver;
        const char* silverText;
    } cases[] = {
        {"599 s later", 599, false, "Free after: 00:01"},
        {"ran out while closed", 601, true, ""},
    };
    const DateTime start{2026, 3, 10, 12, 0, 0};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto prefs = std::make_shared<MemoryPrefs>();
        {
            // The inner block ends the first engine before the second is made. The clock is shared
            // by the process and the destructor hands it back to the system, so a first engine
            // that lived longer would take the fixed time away from the second.
            TestEngine first(TestEngine::Options{.localTime = start, .prefs = prefs});
            openTreasureOn(first);
            EXPECT_EQ(objectAt(card(0, "CountDown"))->getComponent<Text>()->text(), "Free after: 10:00");
            EXPECT_EQ(objectAt(card(2, "CountDown"))->getComponent<Text>()->text(), "Free after: 24:00:00");
        }
        // The same stored settings with a later clock: the silver wait is 600 seconds, so after
        // 599 one second is left, and after 601 the chest is free although no engine was running
        // when the time ran out.
        TestEngine second(TestEngine::Options{
            .localTime = DateTime::fromEpochSeconds(start.toEpochSeconds() + c.later), .prefs = prefs});
        openTreasureOn(second);
        EXPECT_EQ(second.holder().inventory()->freeKey()[0], c.freeSilver ? 1 : 0);
        EXPECT_EQ(objectAt(card(0, "CountDown"))->getComponent<Text>()->text(), c.silverText);
        EXPECT_EQ(objectAt(card(0, "FreeX1"))->activeInHierarchy(), c.freeSilver);
    }
}

TEST_F(ChestCountDownTest, ClockSetBackNeitherFreesEarlyNorStretchesTheWait) {
    const struct {
        const char* name;
        int secondsAgo;
        bool free;
        const char* shownText;
    } cases[] = {
        {"start a day in the future", -86400, false, "Free after: 10:00"},
        {"start a second in the future", -1, false, "Free after: 10:00"},
        {"start 10 minutes ago", 601, true, ""},
    };
    open("MenuCanvas/TreasureButton");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Clears the flag first, so a 1 afterwards can only come from the countdown.
        inventory().addFreeKey(0, 0);
        storeMoment("COUNTDOWN-KEY1", c.secondsAgo);
        reopen("Treasure");
        EXPECT_EQ(inventory().freeKey()[0], c.free ? 1 : 0);
        EXPECT_EQ(text(card(0, "CountDown")), c.shownText);
        // A start in the future is replaced by the present moment. Nothing becomes free early, and
        // the wait is never longer than the full ten minutes.
        if (!c.free) {
            EXPECT_EQ(PlayerPrefs::getString("COUNTDOWN-KEY1"), nowText());
        }
    }
}

TEST_F(ChestCountDownTest, LegendaryNeverBecomesFree) {
    // 400 days is far beyond the longest wait of 24 hours, so the three timed kinds are all due
    // and the legendary chest is the one that still is not.
    for (const char* key : {"COUNTDOWN-KEY1", "COUNTDOWN-KEY2", "COUNTDOWN-KEY3"})
        storeMoment(key, 400 * 86400);
    open("MenuCanvas/TreasureButton");
    EXPECT_EQ(inventory().freeKey(), (std::array<int, 3>{1, 1, 1}));
    EXPECT_FALSE(shown(card(3, "FreeX1")));
    EXPECT_TRUE(shown(card(3, "RubyX1")));
    EXPECT_EQ(text(card(3, "NoFree")), "Keys or ruby only");
    // No start moment is stored for the fourth kind, so there is nothing that could ever run out.
    EXPECT_FALSE(PlayerPrefs::hasKey("COUNTDOWN-KEY4"));
    // The countdown that runs out on screen sets the flag and shows the free open.
    inventory().addFreeKey(0, 0);
    // 598 of the 600 seconds are gone. The 2.1 seconds of frames below carry the countdown past
    // its end while the screen stays open.
    storeMoment("COUNTDOWN-KEY1", 598);
    reopen("Treasure");
    EXPECT_EQ(text(card(0, "CountDown")), "Free after: 00:02");
    t.advance(2.1f);
    EXPECT_EQ(inventory().freeKey()[0], 1);
    EXPECT_TRUE(shown(card(0, "FreeX1")));
    EXPECT_EQ(text(card(0, "CountDown")), "");
}

} // namespace
