#include <climits>
#include <functional>

#include "model/progression/AchievementData.h"
#include "progression/ProgressionFixture.h"
#include "support/PlayerSetup.h"

namespace {

using PlayerDataTest = ProgressionTest;

TEST_F(PlayerDataTest, FirstRunRecord) {
    PlayerData& p = player();
    EXPECT_EQ(p.gold(), 1000);
    EXPECT_EQ(p.ruby(), 100);
    EXPECT_EQ(p.energy(), 100);
    EXPECT_EQ(p.skip(), 5);
    EXPECT_EQ(p.level(), 0);
    EXPECT_EQ(p.armorSlot(), "ARMOR-TITAN-WHITE|1");
    EXPECT_EQ(p.gloverSlot(), "GLOVER-TITAN-WHITE|6");
    EXPECT_EQ(p.ringSlot(), "RING-TITAN-WHITE|2");
    EXPECT_EQ(p.amuletSlot(), "AMULET-TITAN-WHITE|3");
    EXPECT_EQ(p.pantsSlot(), "PANTS-TITAN-WHITE|5");
    EXPECT_EQ(p.shoeSlot(), "SHOE-TITAN-WHITE|4");
    EXPECT_EQ(p.firstDate(), "03/10/2026");
    EXPECT_EQ(p.curVip(), -1);
    // Start-up opened the first calendar day; the first growth gift needs a higher level.
    EXPECT_EQ(p.getCanRewardDaily(), 0);
    EXPECT_EQ(p.rewardGrownGift(), (std::array<int, 3>{-1, -1, -1}));
    EXPECT_GE(p.hp(), define().baseHp);
    EXPECT_FALSE(storedPlayer().empty());
}

struct CurrencyCase {
    const char* name; // also the stored member
    std::function<void(PlayerData&, int)> add;
    std::function<Outcome<>(PlayerData&, int)> spend;
    int (PlayerData::*field)() const;
    const char* refusal;
    CounterFather::Kind kind;
};

const CurrencyCase currencies[] = {
    {"gold", [](PlayerData& p, int v) { p.addGold(v); }, [](PlayerData& p, int v) { return p.spendGold(v); },
     &PlayerData::gold, "NOT_ENOUGHT_GOLD", CounterFather::Kind::Gold},
    {"ruby", [](PlayerData& p, int v) { p.addRuby(v); }, [](PlayerData& p, int v) { return p.spendRuby(v); },
     &PlayerData::ruby, "NOT_ENOUGHT_RUBY", CounterFather::Kind::Ruby},
    {"energy", [](PlayerData& p, int v) { p.addEnergy(v); },
     [](PlayerData& p, int v) { return p.spendEnergy(v); }, &PlayerData::energy, "NOT_ENOUGHT_ENERGY",
     CounterFather::Kind::Energy},
    {"skip", [](PlayerData& p, int v) { p.addSkip(v); }, [](PlayerData& p, int v) { return p.spendSkip(v); },
     &PlayerData::skip, "NOT_ENOUGHT_SKIP", CounterFather::Kind::Skip},
};

std::string refusalOf(const Outcome<>& r) {
    return r ? "" : std::string(refusalCode(r.error()));
}

TEST_F(PlayerDataTest, CurrencySpendsAndRefusals) {
    for (const CurrencyCase& c : currencies) {
        SCOPED_TRACE(c.name);
        PlayerData& p = player();
        setUpPlayer(p, {{c.name, 1000}});
        p.save();

        // Spending more than owned changes neither the record nor its stored copy.
        const std::string before = storedPlayer();
        EXPECT_EQ(refusalOf(c.spend(p, 1001)), c.refusal);
        EXPECT_EQ((p.*c.field)(), 1000);
        EXPECT_EQ(storedPlayer(), before);
        // A negative gain is the same spend: beyond the balance it changes nothing either.
        c.add(p, -1001);
        EXPECT_EQ((p.*c.field)(), 1000);
        EXPECT_EQ(storedPlayer(), before);

        // Spending exactly everything succeeds and is stored.
        EXPECT_EQ(refusalOf(c.spend(p, 1000)), "");
        EXPECT_EQ((p.*c.field)(), 0);
        EXPECT_NE(storedPlayer(), before);

        // Gains have no upper limit short of the int range, where they stop instead of wrapping.
        c.add(p, 150);
        EXPECT_EQ((p.*c.field)(), 150);
        c.add(p, INT_MAX);
        EXPECT_EQ((p.*c.field)(), INT_MAX);
        c.add(p, 1);
        EXPECT_EQ((p.*c.field)(), INT_MAX);
        // The most negative change is refused rather than overflowing the comparison.
        setUpPlayer(p, {{c.name, 5}});
        c.add(p, INT_MIN);
        EXPECT_EQ((p.*c.field)(), 5);
        EXPECT_EQ(refusalOf(c.spend(p, INT_MAX)), c.refusal);
        EXPECT_EQ((p.*c.field)(), 5);
        // A negative price is a gain, stopping at the top of the range like any other.
        EXPECT_EQ(refusalOf(c.spend(p, INT_MIN)), "");
        EXPECT_EQ((p.*c.field)(), INT_MAX);
    }
}

TEST_F(PlayerDataTest, CurrencyChangesNotifyOnlyTheirCounterAndOnlyWithAHub) {
    for (const CurrencyCase& c : currencies) {
        SCOPED_TRACE(c.name);
        CounterFather::resetStatics();
        int calls[6] = {};
        for (int k = 0; k < 6; ++k)
            CounterFather::addListener(static_cast<CounterFather::Kind>(k), [&calls, k] { ++calls[k]; });

        c.add(player(), 3); // no hub in this scene: nobody is told
        EXPECT_EQ(calls[static_cast<int>(c.kind)], 0);

        CounterFather hub;
        c.add(player(), 3);
        for (int k = 0; k < 6; ++k)
            EXPECT_EQ(calls[k], k == static_cast<int>(c.kind) ? 1 : 0) << k;
        // A spend tells the same counter; a refused one tells nobody.
        EXPECT_EQ(refusalOf(c.spend(player(), 1)), "");
        EXPECT_EQ(refusalOf(c.spend(player(), INT_MAX)), c.refusal);
        EXPECT_EQ(calls[static_cast<int>(c.kind)], 2);
    }
}

TEST_F(PlayerDataTest, SetNameSavesAndNotifies) {
    CounterFather hub;
    int names = 0;
    CounterFather::addListener(CounterFather::Kind::PlayerName, [&names] { ++names; });
    player().setName("Ann");
    EXPECT_EQ(names, 1);
    EXPECT_NE(storedPlayer().find("\"name\":\"Ann\""), std::string::npos);
}

TEST_F(PlayerDataTest, PlayTotalsStopAtTheTopOfTheRange) {
    PlayerData& p = player();
    p.addTotalKillMons(INT_MAX);
    p.addTotalKillMons(1);
    EXPECT_EQ(p.totalKillMons(), INT_MAX);
    p.addTotalPassLevel(INT_MAX);
    p.addTotalPassLevel(5);
    EXPECT_EQ(p.totalLevelPassed(), INT_MAX);
    p.setBestCombo(12);
    p.setBestCombo(7);
    EXPECT_EQ(p.bestCombo(), 12);
}

TEST_F(PlayerDataTest, CanShowRate) {
    const struct {
        int playCount;
        bool show;
    } cases[] = {{0, false}, {1, false}, {2, true}, {3, false}, {5, true}, {10, true}, {12, false}};
    for (const auto& c : cases) {
        setUpPlayer(player(), {{"playCount", c.playCount}});
        EXPECT_EQ(player().canShowRate(), c.show) << c.playCount;
    }
    setUpPlayer(player(), {{"playCount", 4}});
    player().increasePlayCount();
    EXPECT_TRUE(player().canShowRate());
}

TEST_F(PlayerDataTest, MarkRatedIsStored) {
    EXPECT_FALSE(player().clickedRate());
    player().markRated();
    EXPECT_TRUE(player().clickedRate());
    EXPECT_NE(storedPlayer().find("\"clickedRate\":true"), std::string::npos);
}

// A slot whose key names no piece keeps its key, counts as empty and breaks nothing.
TEST_F(PlayerDataTest, SlotNamingNoPieceIsSkipped) {
    flatCurve(1000, 100, 10);
    setUpPlayer(player(), {{"armorSlot", "ARMOR-GONE|77"}});
    EXPECT_EQ(player().getItemByType(MainItemType::ARMOR), nullptr);
    player().reCalStat();
    EXPECT_EQ(player().hp(), 1000);
    EXPECT_EQ(player().getDamageBonus(), 0);
    EXPECT_EQ(player().armorSlot(), "ARMOR-GONE|77");
    EXPECT_TRUE(player().isEquipped(MainItemType::ARMOR, "ARMOR-GONE|77"));
}

TEST_F(PlayerDataTest, EquipAndUnequipRecomputeAndSave) {
    flatCurve(1000, 100, 10);
    const std::string key =
        equipTestPiece(MainItemType::RING, {option(IncreaTarget::DEF, TypeBonus::ADD, 5)});
    player().unequip(MainItemType::RING);
    EXPECT_EQ(player().def(), 10);

    CounterFather hub;
    int stats = 0;
    CounterFather::addListener(CounterFather::Kind::PlayerStat, [&stats] { ++stats; });
    player().equip(MainItemType::RING, key);
    EXPECT_EQ(player().def(), 15);
    EXPECT_TRUE(player().isEquipped(MainItemType::RING, key));
    EXPECT_FALSE(player().isEquipped(MainItemType::ARMOR, key));
    EXPECT_EQ(stats, 1);

    // Unequipping an empty slot still recomputes and saves.
    player().unequip(MainItemType::RING);
    setUpPlayer(player(), {{"def", 999}});
    player().unequip(MainItemType::RING);
    EXPECT_EQ(player().ringSlot(), "EMPTY");
    EXPECT_EQ(player().def(), 10);
    EXPECT_NE(storedPlayer().find("\"def\":10"), std::string::npos);
}

// A repair of a stale key changes the slot alone: stats and the stored copy wait for the caller.
TEST_F(PlayerDataTest, SetSlotKeyNeitherRecomputesNorSaves) {
    flatCurve(1000, 100, 10);
    const std::string key =
        equipTestPiece(MainItemType::RING, {option(IncreaTarget::DEF, TypeBonus::ADD, 5)});
    player().unequip(MainItemType::RING);
    const std::string before = storedPlayer();
    player().setSlotKey(MainItemType::RING, key);
    EXPECT_EQ(player().ringSlot(), key);
    EXPECT_EQ(player().def(), 10);
    EXPECT_EQ(storedPlayer(), before);
}

// A cloud restore may bring arrays of any length and a tier index out of range.
TEST_F(PlayerDataTest, RestoredRecordWithOddArraysStaysUsable) {
    PlayerData& p = player();
    ASSERT_TRUE(p.loadFromJson(R"({"dailyGift":[1,1],"rewardIAPStackGift":[1,1,1,1,1,1,1],"curVip":7})"));
    EXPECT_EQ(p.dailyGift()[0], 1);
    EXPECT_EQ(p.dailyGift()[1], 1);
    EXPECT_EQ(p.getFirstLockGift(), 2);
    EXPECT_FALSE(p.haveRewardIAPStack());
    p.rewardDailyGift(40);
    p.setRewardIAPStackGift(-1, 0);
    p.rewardGrownUp(3);
    EXPECT_FALSE(p.canRewardGrownUp(3));
    EXPECT_GE(errorLines(), 3);
}

} // namespace
