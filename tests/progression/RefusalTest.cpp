#include <functional>
#include <string>

#include "model/data/Refusal.h"
#include "model/items/ResourceItem.h"
#include "model/progression/ItemFactory.h"
#include "progression/ProgressionFixture.h"
#include "support/PlayerSetup.h"

namespace {

// Every operation the rules may refuse, from a state that refuses it: the refusal and its code word are the
// ones the screens and logs show, and nothing is paid, taken or stored.
class RefusalTest : public ProgressionTest {
  public:
    // The cases' lambdas act on the fixture from outside.
    using ProgressionTest::holder;
    using ProgressionTest::player;
    using ProgressionTest::skill;

    struct Snapshot {
        int gold, ruby, energy, skip;
        std::string player, inventory, skills;
        bool operator==(const Snapshot&) const = default;
    };
    Snapshot snapshot() {
        const PlayerData& p = player();
        return {p.gold(),
                p.ruby(),
                p.energy(),
                p.skip(),
                storedPlayer(),
                PlayerPrefs::getString("Inventory"),
                PlayerPrefs::getString("SkillData")};
    }
    // A material stack of `units` held, its key.
    std::string heldStack(int units) {
        Inventory& inv = *holder().inventory();
        inv.removeAllResourceItems();
        inv.pickUpAItem(
            ItemFactory::makeAResItem(holder().mainItemsDefine()->resourceItem.at(0).code, units));
        return inv.resourceItems().at(0).key;
    }
};

TEST_F(RefusalTest, RefusedOperationsChangeNothing) {
    struct Case {
        const char* name;
        std::function<void(RefusalTest&)> state;
        std::function<Outcome<>(RefusalTest&)> operation;
        Refusal refusal;
        const char* code;
    };
    const auto broke = [](RefusalTest& t) {
        PlayerData& p = t.player();
        setUpPlayer(p, {{"gold", 0}, {"ruby", 0}, {"energy", 0}, {"skip", 0}});
        p.save();
    };
    const Case cases[] = {
        {"gold beyond the balance", broke, [](RefusalTest& t) { return t.player().spendGold(1); },
         Refusal::NotEnoughGold, "NOT_ENOUGHT_GOLD"},
        {"rubies beyond the balance", broke, [](RefusalTest& t) { return t.player().spendRuby(1); },
         Refusal::NotEnoughRuby, "NOT_ENOUGHT_RUBY"},
        {"energy beyond the balance", broke, [](RefusalTest& t) { return t.player().spendEnergy(5); },
         Refusal::NotEnoughEnergy, "NOT_ENOUGHT_ENERGY"},
        {"a skip without one", broke, [](RefusalTest& t) { return t.player().spendSkip(1); },
         Refusal::NotEnoughSkip, "NOT_ENOUGHT_SKIP"},
        {"a skill for gold without it", broke,
         [](RefusalTest& t) { return t.skill("NORMAL-ATK").upgrade(0); }, Refusal::NotEnoughGold,
         "NOT_ENOUGHT_GOLD"},
        {"a skill for rubies without them", broke,
         [](RefusalTest& t) { return t.skill("NORMAL-ATK").upgrade(1); }, Refusal::NotEnoughRuby,
         "NOT_ENOUGHT_RUBY"},
        {"selling more than the stack", [](RefusalTest& t) { t.heldStack(10); },
         [](RefusalTest& t) {
             const ResourceItemInven& s = t.holder().inventory()->resourceItems().at(0);
             return t.holder().inventory()->sellAItem(ItemFactory::makeASellRes(s.key, s.code, 11));
         },
         Refusal::NoSuchItem, "NOT_EXIST"},
        {"selling a stack not held", [](RefusalTest& t) { t.heldStack(10); },
         [](RefusalTest& t) {
             return t.holder().inventory()->sellAItem(ItemFactory::makeASellRes("VAI-THO|999", "VAI-THO", 1));
         },
         Refusal::NoSuchItem, "NOT_EXIST"},
        {"selling a key not held", [](RefusalTest&) {},
         [](RefusalTest& t) {
             return t.holder().inventory()->sellAItem(
                 ItemFactory::makeASellAtt("GOLDEN-KEY|999", "GOLDEN-KEY", 1));
         },
         Refusal::NoSuchItem, "NOT_EXIST"},
        {"selling a piece not held", [](RefusalTest&) {},
         [](RefusalTest& t) {
             MainItemInven stranger;
             stranger.code = "RING-TITAN-WHITE";
             stranger.key = "RING-TITAN-WHITE|999";
             return t.holder().inventory()->sellAItem(stranger);
         },
         Refusal::NoSuchItem, "NOT_EXIST"},
        {"removing a stack not held", [](RefusalTest& t) { t.heldStack(10); },
         [](RefusalTest& t) {
             return t.holder().inventory()->removeFromResourceItem(ItemFactory::makeASellRes("X|1", "X", 1));
         },
         Refusal::NoSuchItem, "NOT_EXIST"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        c.state(*this);
        const Snapshot before = snapshot();
        const Outcome<> outcome = c.operation(*this);
        ASSERT_FALSE(outcome.ok());
        EXPECT_EQ(outcome.error(), c.refusal);
        EXPECT_EQ(refusalCode(outcome.error()), c.code);
        EXPECT_TRUE(snapshot() == before) << "a refusal paid, took or stored something";
    }
}

// An upgrade the player cannot pay for is not offered: it is no refusal and costs nothing either.
TEST_F(RefusalTest, AnUpgradeOutOfReachIsNotAttempted) {
    MainItemInven& armor = *holder().inventory()->getMainItemByKey("ARMOR-TITAN-WHITE|1");
    setUpPlayer(player(), {{"gold", 0}, {"ruby", 0}});
    player().save();
    const Snapshot before = snapshot();
    for (auto upgrade : {&MainItemInven::upgradeGold, &MainItemInven::upgradeRuby}) {
        const Outcome<UpgradeOutcome> outcome = (armor.*upgrade)();
        ASSERT_TRUE(outcome.ok());
        EXPECT_EQ(outcome.value(), UpgradeOutcome::NotAllowed);
    }
    EXPECT_EQ(armor.level, 0);
    EXPECT_TRUE(snapshot() == before);
}

} // namespace
