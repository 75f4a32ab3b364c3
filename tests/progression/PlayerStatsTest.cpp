/*
 * Checks how hp, atk and def are built from the level curve, then the options of equipped pieces,
 * then passive skills. Tests fix the base values with flatCurve(), fill slots with
 * equipTestPiece(), and let reCalStat() write the result into the record. Options apply one after
 * another to a running value, so their order shapes the outcome. getDamageBonus() is checked
 * separately because it takes percentages of the curve value alone.
 */
#include "progression/ProgressionFixture.h"
#include "support/PlayerSetup.h"

namespace {

using PlayerStatsTest = ProgressionTest;

TEST(PlayerDefineCurve, SinglePrecisionTruncatedValues) {
    const struct {
        int base;
        double growth;
        int level;
        int want;
    } cases[] = {
        {100, 10, 0, 100},  {100, 10, 1, 110}, {100, 10, 2, 121},   {100, 10, 3, 133},
        {1000, 5, 3, 1157}, {0, 10, 50, 0},    {1000, 0, 99, 1000}, {2000000000, 50, 99, 2147483647},
    };
    // Growth compounds and the result is cut, not rounded: 1000 at 5% for 3 levels is 1157.625,
    // giving 1157. Two billion at 50% for 99 levels stops at the int maximum.
    for (const auto& c : cases)
        EXPECT_EQ(PlayerDefine::curveValue(c.base, c.growth, c.level), c.want)
            << c.base << " " << c.growth << "% level " << c.level;
}

TEST_F(PlayerStatsTest, NoEquipmentNoSkillsGivesTheCurve) {
    flatCurve(1000, 100, 10);
    define().increDamagePerLevel = 10.0;
    setUpPlayer(player(), {{"level", 3}});
    player().reCalStat();
    EXPECT_EQ(player().hp(), 1000);
    EXPECT_EQ(player().atk(), 133);
    EXPECT_EQ(player().def(), 10);
}

TEST_F(PlayerStatsTest, EquipmentOptionsInSlotAndOptionOrder) {
    using T = IncreaTarget;
    using B = TypeBonus;
    // Slots count in a fixed order, whatever the order of equipping: armour, then amulet, then
    // ring. So (1000 + 100) * 1.1 = 1210, but 1000 * 1.1 + 100 = 1200. An option's own value is
    // cut before use: 2 + 0.5 * 3 = 3.5 adds 3, and 0.5 + 0.3 = 0.8 percent counts as 0, so hp
    // stays 1000 instead of 1008.
    const struct {
        const char* name;
        std::vector<std::pair<MainItemType, std::vector<OptionItem>>> pieces;
        int pieceLevel;
        int wantHp;
    } cases[] = {
        {"two 10% pieces compound",
         {{MainItemType::ARMOR, {option(T::HP, B::PERCENT, 10)}},
          {MainItemType::RING, {option(T::HP, B::PERCENT, 10)}}},
         0,
         1210},
        {"armour's flat bonus before the amulet's percent",
         {{MainItemType::AMULET, {option(T::HP, B::PERCENT, 10)}},
          {MainItemType::ARMOR, {option(T::HP, B::ADD, 100)}}},
         0,
         1210},
        {"amulet's percent before the ring's flat bonus",
         {{MainItemType::RING, {option(T::HP, B::ADD, 100)}},
          {MainItemType::AMULET, {option(T::HP, B::PERCENT, 10)}}},
         0,
         1200},
        {"options of one piece in list order",
         {{MainItemType::SHOE, {option(T::HP, B::PERCENT, 10), option(T::HP, B::ADD, 100)}}},
         0,
         1200},
        {"per-level growth truncated (2 + 0.5 x 3)",
         {{MainItemType::GLOVER, {option(T::HP, B::ADD, 2, 0.5f)}}},
         3,
         1003},
        {"percent share truncated",
         {{MainItemType::PANTS, {option(T::HP, B::PERCENT, 0.5f, 0.3f)}}},
         1,
         1000},
        {"other targets do not count",
         {{MainItemType::ARMOR, {option(T::ATK, B::PERCENT, 50), option(T::CRITRATE, B::ADD, 9)}}},
         0,
         1000},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Has to run first in each pass, as leftover pieces would spoil the sums: the armour's 100
        // surviving into the third case would give 1310, not 1200.
        flatCurve(1000, 100, 10);
        for (const auto& [slot, options] : c.pieces)
            equipTestPiece(slot, options, c.pieceLevel);
        player().reCalStat();
        EXPECT_EQ(player().hp(), c.wantHp);
    }
}

TEST_F(PlayerStatsTest, PassiveSkillAddsAPercentOfTheValueAfterEquipment) {
    flatCurve(1000, 100, 10);
    equipTestPiece(MainItemType::ARMOR, {option(IncreaTarget::HP, TypeBonus::ADD, 200)});
    SkillSave& addHp = skill("ADD-HP");
    // At level 0 the skill adds nothing, which leaves 1000 + 200.
    addHp.level = 0;
    player().reCalStat();
    EXPECT_EQ(player().hp(), 1200);

    addHp.level = 2;
    // The effect is indexed by the skill level itself, and its percentage is taken of 1200, the
    // value after equipment; an effect of 10 would add 120.
    const int effect = holder().skillDefine()->getPassive("ADD-HP")->effectValue[2];
    player().reCalStat();
    EXPECT_EQ(player().hp(), 1200 + effect * 1200 / 100);
    EXPECT_EQ(player().atk(), 100); // ADD-HP is not an attack skill

    // Unequipping the last piece goes back to the curve plus the skill, and is stored.
    player().unequip(MainItemType::ARMOR);
    // unequip() recomputes by itself, so the same percentage now applies to 1000.
    EXPECT_EQ(player().hp(), 1000 + effect * 1000 / 100);
    EXPECT_NE(storedPlayer().find("\"hp\":" + std::to_string(player().hp())), std::string::npos);
}

TEST_F(PlayerStatsTest, DamageBonusCountsPercentOnTheCurveOnly) {
    flatCurve(1000, 1000, 10);
    equipTestPiece(MainItemType::ARMOR, {option(IncreaTarget::ATK, TypeBonus::PERCENT, 10)});
    equipTestPiece(MainItemType::RING, {option(IncreaTarget::ATK, TypeBonus::PERCENT, 10),
                                        option(IncreaTarget::HP, TypeBonus::ADD, 500)});
    skill("ADD-ATK").level = 3;
    // Each 10% is taken of 1000, so the two add up to 200 instead of compounding to 210. The hp
    // option and the skill do not count.
    EXPECT_EQ(player().getDamageBonus(), 200);
    equipTestPiece(MainItemType::SHOE, {option(IncreaTarget::ATK, TypeBonus::ADD, 7, 1.0f)}, 2);
    // The flat option adds 7 + 1 * 2 = 9 at piece level 2.
    EXPECT_EQ(player().getDamageBonus(), 209);
    player().reCalStat();
    EXPECT_GT(player().atk(), 1000 + 209); // compounding and the skill count in the stat itself
}

// A piece whose code the catalogue lacks is logged and skipped.
TEST_F(PlayerStatsTest, PieceWithoutDefinitionIsSkipped) {
    flatCurve(1000, 100, 10);
    MainItemInven stray;
    stray.code = "NO-SUCH-ARMOR";
    stray.key = "NO-SUCH-ARMOR|55";
    // The slot's key does find this entry in the inventory; only the definition behind its code is
    // absent.
    holder().inventory()->addEntry(stray);
    setUpPlayer(player(), {{"armorSlot", stray.key}});
    // Errors logged earlier would satisfy a plain check for any error, so the count is compared
    // with this value.
    const int errorsBefore = errorLines();
    player().reCalStat();
    EXPECT_EQ(player().hp(), 1000);
    EXPECT_GT(errorLines(), errorsBefore);
}

} // namespace
