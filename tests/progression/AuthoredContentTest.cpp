/*
 * Loads the game's own player, skill and gift tables and checks the data rather than the code that
 * uses it. Most checks compare tables with each other or with fixed sizes: one entry per level,
 * codes that resolve, groups that agree from every side. Each test fills its own objects, so the
 * tests do not depend on one another. An edit to the authored data that breaks one of these
 * relations fails here.
 */
#include <algorithm>
#include <set>

#include <gtest/gtest.h>

#include "model/events/DailyGiftDefine.h"
#include "model/events/GrownGiftDefine.h"
#include "model/events/VipGiftDefine.h"
#include "model/progression/PlayerDefine.h"
#include "model/progression/SkillData.h"
#include "model/progression/SkillDefine.h"

namespace {

// The shipped tables load strictly and have the shape the rules rely on.
TEST(AuthoredContent, PlayerDefineCoversEveryLevel) {
    PlayerDefine d;
    d.loadAuthored();
    // One entry for each level from 0 to 99. The test stops here if the size is wrong, since the
    // checks below ask for levels up to 99.
    ASSERT_EQ(d.playerStats.size(), 100u);
    EXPECT_EQ(d.getEXP(0), 0);
    // Level 0 needs no experience, every later level needs some, and the need may stay level but
    // never drop.
    for (int l = 1; l <= 99; ++l) {
        EXPECT_GT(d.getEXP(l), 0) << l;
        if (l > 1) {
            EXPECT_GE(d.getEXP(l), d.getEXP(l - 1)) << l;
        }
    }
    ASSERT_EQ(d.iapGiftPoint.size(), 5u);
    // Equal neighbours pass as well, because is_sorted only rejects a descending pair.
    EXPECT_TRUE(std::is_sorted(d.iapGiftPoint.begin(), d.iapGiftPoint.end()));
    EXPECT_GT(d.getHP(99), d.getHP(0));
    EXPECT_GT(d.getATK(99), d.getATK(0));
    EXPECT_GT(d.getDEF(99), d.getDEF(0));
}

TEST(AuthoredContent, SkillTreeIsComplete) {
    SkillDefine define;
    define.load();
    SkillData data;
    data.loadAuthored();

    // The expected codes, 7 active and 9 passive. A skill added to or removed from the data has to
    // be changed here too, since the saved entries are compared with the union of both sets.
    const std::set<std::string> activeCodes = {"NORMAL-ATK",  "TORNADO",    "FAST-PUNCH", "FAST-SHOOT",
                                               "ENERGY-WAVE", "SPIRIT-ORB", "SUMMON"};
    const std::set<std::string> passiveCodes = {"ADD-HP",    "ADD-ATK",    "ADD-DEF",
                                                "ADD-SPEED", "ADD-GOLD",   "ADD-EXP",
                                                "ADD-MAT",   "RESTORE-HP", "RETURN-DAMAGE"};
    for (const auto& c : activeCodes)
        EXPECT_NE(define.getActive(c), nullptr) << c;
    for (const auto& c : passiveCodes)
        EXPECT_NE(define.getPassive(c), nullptr) << c;

    std::set<std::string> saved;
    for (const SkillSave& s : data.skillSaves)
        saved.insert(s.code);
    // A set drops repeats, so the sizes match only when each code is saved once. The comparison
    // below then catches both missing and extra codes.
    EXPECT_EQ(saved.size(), data.skillSaves.size()) << "duplicate entries";
    std::set<std::string> all = activeCodes;
    all.insert(passiveCodes.begin(), passiveCodes.end());
    EXPECT_EQ(saved, all);

    std::set<int> requirements;
    // Shared by both kinds of skill. Besides checking, it collects each required level in the set
    // outside, so the check on their spread must come after both loops.
    auto checkCommon = [&](const Skill& s) {
        SCOPED_TRACE(s.code);
        // Ten upgrades, from levels 0 to 9, each with a price in both currencies. They lead to
        // levels 0 to 10, hence the 11 values per skill expected below.
        for (int l = 0; l < 10; ++l) {
            EXPECT_GT(s.getGoldNextLevel(l), 0) << l;
            EXPECT_GT(s.getRubyNextLevel(l), 0) << l;
        }
        for (const auto& n : s.nextSkill)
            EXPECT_TRUE(all.count(n)) << n;
        for (const auto& g : s.inGroupSkills) {
            EXPECT_TRUE(all.count(g)) << g;
            // A group lists the other members, never the skill itself.
            EXPECT_NE(g, s.code);
        }
        EXPECT_NE(s.detailSkill.find("#VALUE"), std::string::npos);
        requirements.insert(s.levelReq);
    };
    for (const SkillActive& s : define.skillActives) {
        checkCommon(s);
        EXPECT_EQ(s.damages.size(), 11u) << s.code;
        EXPECT_EQ(s.coolDowns.size(), 11u) << s.code;
    }
    for (const SkillPassive& s : define.skillPassives) {
        checkCommon(s);
        EXPECT_EQ(s.effectValue.size(), 11u) << s.code;
        // A passive at level 0 is not learned yet and must add nothing.
        EXPECT_EQ(s.effectValue[0], 0) << s.code;
    }
    EXPECT_GE(requirements.size(), 8u) << "requirements spread over player levels";
    EXPECT_EQ(define.getSkill("NORMAL-ATK")->levelReq, 0);
    EXPECT_GT(define.getSkill("TORNADO")->levelReq, 0);

    // The three beam skills form one fork.
    for (const std::string beam : {"FAST-SHOOT", "ENERGY-WAVE", "SPIRIT-ORB"}) {
        std::set<std::string> group(define.getSkill(beam)->inGroupSkills.begin(),
                                    define.getSkill(beam)->inGroupSkills.end());
        std::set<std::string> others = {"FAST-SHOOT", "ENERGY-WAVE", "SPIRIT-ORB"};
        others.erase(beam);
        EXPECT_EQ(group, others) << beam;
    }
}

TEST(AuthoredContent, GiftTables) {
    Event::DailyGiftDefine daily;
    daily.loadAuthored();
    EXPECT_EQ(daily.items.size(), 28u);
    Event::VipGiftDefine vip;
    vip.loadAuthored();
    ASSERT_EQ(vip.stackGifts.size(), 5u);
    for (const auto& tier : vip.stackGifts)
        EXPECT_FALSE(tier.items.empty()) << tier.name;
    Event::GrownGiftDefine grown;
    grown.loadAuthored();
    ASSERT_EQ(grown.growGifts.size(), 3u);
    // The required levels rise strictly, and the last stays within 99, the highest level in the
    // player table.
    EXPECT_LT(grown.growGifts[0].level, grown.growGifts[1].level);
    EXPECT_LT(grown.growGifts[1].level, grown.growGifts[2].level);
    EXPECT_LE(grown.growGifts[2].level, 99);
    // The braces build a temporary list with copies of the two vectors, which lives until the loop
    // ends. Both must hold the same item type.
    for (const auto& items : {daily.items, vip.stackGifts[0].items})
        for (const Common::Item& i : items)
            EXPECT_GT(i.number, 0) << i.code;
}

} // namespace
