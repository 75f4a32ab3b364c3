#include <stdexcept>

#include "model/progression/MissionData.h"
#include "progression/ProgressionFixture.h"
#include "support/PlayerSetup.h"

namespace {

class SkillTreeTest : public ProgressionTest {
  protected:
    const std::string shoot = "FAST-SHOOT", wave = "ENERGY-WAVE", orb = "SPIRIT-ORB";

    // Learns a skill for gold as the player would, after the screen has refreshed the level conditions.
    void learn(const std::string& code) {
        SkillSave& s = skill(code);
        s.calCondition();
        ASSERT_TRUE(s.canUpgradeGold()) << code << ": " << s.getConditionMessage();
        EXPECT_TRUE(s.upgrade(0).ok());
        ASSERT_EQ(s.level, 1) << code;
    }
    void richPlayer(int level) {
        setUpPlayer(player(), {{"level", level}, {"gold", 100000000}, {"ruby", 100000}});
    }
    const Skill& def(const std::string& code) { return *holder().skillDefine()->getSkill(code); }
    Skill& editDef(const std::string& code) {
        for (SkillPassive& s : holder().skillDefine()->skillPassives)
            if (s.code == code) return s;
        for (SkillActive& s : holder().skillDefine()->skillActives)
            if (s.code == code) return s;
        throw std::runtime_error("no skill " + code);
    }
};

TEST_F(SkillTreeTest, FirstRunStates) {
    EXPECT_EQ(skill("NORMAL-ATK").level, 1);
    EXPECT_TRUE(skill("NORMAL-ATK").canUpgrade());
    EXPECT_EQ(skill("TORNADO").conditions, (std::array<int, 3>{1, 0, 1}));
    for (const SkillSave& s : skills().skillSaves) {
        if (s.code == "NORMAL-ATK" || s.code == "TORNADO") continue;
        EXPECT_EQ(s.level, 0) << s.code;
        EXPECT_EQ(s.conditions, (std::array<int, 3>{0, 0, 1})) << s.code;
    }
    // The screen opening runs this for the basic attack: its successors open.
    skill("NORMAL-ATK").unlockNextSkill();
    for (const std::string& next : def("NORMAL-ATK").nextSkill)
        EXPECT_EQ(skill(next).conditions[0], 1) << next;
}

TEST_F(SkillTreeTest, ConditionMessages) {
    setUpPlayer(player(), {{"level", 0}});
    skill("NORMAL-ATK").unlockNextSkill();
    const SkillSave& tornado = skill("TORNADO");
    ASSERT_GT(def("TORNADO").levelReq, 0);
    EXPECT_EQ(tornado.getConditionMessage(),
              "Reach to level " + std::to_string(def("TORNADO").levelReq + 1) + " to learn!");
    EXPECT_EQ(skill("ADD-DEF").getConditionMessage(), "You must unlock previous skill!");
    EXPECT_EQ(skill("NORMAL-ATK").getConditionMessage(), "");

    // A skill requiring level 4 (0-based) reads "level 5" until the player gets there.
    SkillSave& target = skill("ADD-DEF");
    editDef("ADD-DEF").levelReq = 4;
    target.conditions[0] = 1;
    setUpPlayer(player(), {{"level", 3}});
    target.calCondition();
    EXPECT_EQ(target.getConditionMessage(), "Reach to level 5 to learn!");
    setUpPlayer(player(), {{"level", 4}});
    target.calCondition();
    EXPECT_EQ(target.getConditionMessage(), "");
    setUpPlayer(player(), {{"level", 0}}); // the level condition is never taken back
    target.calCondition();
    EXPECT_TRUE(target.canUpgrade());
}

TEST_F(SkillTreeTest, BeamForkLocksTheOtherLinesForGood) {
    richPlayer(30);
    skill("NORMAL-ATK").unlockNextSkill();
    learn("TORNADO");
    learn("FAST-PUNCH");
    for (const std::string& code : {shoot, wave, orb}) {
        skill(code).calCondition();
        EXPECT_TRUE(skill(code).canUpgrade()) << code;
    }
    learn(wave);
    for (const std::string& code : {shoot, orb}) {
        EXPECT_FALSE(skill(code).canUpgrade()) << code;
        EXPECT_FALSE(skill(code).canUpgradeGold()) << code;
        EXPECT_EQ(skill(code).getConditionMessage(), "You chosen another skill line!") << code;
        const int goldBefore = player().gold();
        EXPECT_TRUE(skill(code).upgrade(0).ok());
        EXPECT_EQ(skill(code).level, 0) << code;
        EXPECT_EQ(player().gold(), goldBefore) << code;
    }
    // The chosen line goes on and opens what follows it.
    EXPECT_TRUE(skill(wave).canUpgrade());
    for (const std::string& next : def(wave).nextSkill)
        EXPECT_EQ(skill(next).conditions[0], 1) << next;
    EXPECT_NE(PlayerPrefs::getString("SkillData")
                  .find("\"code\":\"SPIRIT-ORB\",\"level\":0,\"conditions\":[1,1,0]"),
              std::string::npos);
}

TEST_F(SkillTreeTest, PricesByLevel) {
    const Skill& attack = def("NORMAL-ATK");
    SkillSave& s = skill("NORMAL-ATK");
    richPlayer(0);

    s.level = 9;
    const int price = attack.getGoldNextLevel(9);
    ASSERT_GT(price, 0);
    setUpPlayer(player(), {{"gold", price}});
    EXPECT_TRUE(s.upgrade(0).ok());
    EXPECT_EQ(s.level, 10);
    EXPECT_EQ(player().gold(), 0);
    EXPECT_EQ(s.getLevelString(), "Lv.10/10");

    EXPECT_EQ(attack.getGoldNextLevel(10), -1);
    EXPECT_EQ(attack.getRubyNextLevel(10), -1);
    setUpPlayer(player(), {{"gold", 100000000}});
    EXPECT_FALSE(s.canUpgradeGold());
    EXPECT_FALSE(s.canUpgradeRuby());
    EXPECT_TRUE(s.upgrade(1).ok());
    EXPECT_EQ(s.level, 10);

    s.level = 3;
    const int ruby = attack.getRubyNextLevel(3);
    setUpPlayer(player(), {{"ruby", ruby}});
    EXPECT_TRUE(s.canUpgradeRuby());
    EXPECT_TRUE(s.upgrade(1).ok());
    EXPECT_EQ(s.level, 4);
    EXPECT_EQ(player().ruby(), 0);
}

TEST_F(SkillTreeTest, ShortfallTutorialAndBrokenPricesChangeNothing) {
    SkillSave& s = skill("NORMAL-ATK");
    const struct {
        const char* name;
        int type;
        const char* refusal;
    } spends[] = {{"gold", 0, "NOT_ENOUGHT_GOLD"}, {"ruby", 1, "NOT_ENOUGHT_RUBY"}};
    for (const auto& c : spends) {
        setUpPlayer(player(), {{"gold", 0}, {"ruby", 0}});
        const std::string before = PlayerPrefs::getString("SkillData");
        const Outcome<> upgraded = s.upgrade(c.type);
        ASSERT_FALSE(upgraded.ok()) << c.name << ": no refusal";
        EXPECT_EQ(refusalCode(upgraded.error()), c.refusal);
        EXPECT_EQ(player().gold(), 0) << c.name;
        EXPECT_EQ(player().ruby(), 0) << c.name;
        EXPECT_EQ(s.level, 1) << c.name;
        EXPECT_EQ(PlayerPrefs::getString("SkillData"), before) << c.name;
    }

    richPlayer(0);
    TutorialManager::setTutorialing(true);
    EXPECT_TRUE(s.upgrade(0).ok());
    EXPECT_EQ(s.level, 1);
    TutorialManager::setTutorialing(false);

    // A price list with no usable entry must not turn into a payment to the player.
    editDef("NORMAL-ATK").goldUpgrades = "abc";
    const int gold = player().gold();
    EXPECT_EQ(def("NORMAL-ATK").getGoldNextLevel(1), -1);
    EXPECT_FALSE(s.canUpgradeGold());
    EXPECT_TRUE(s.upgrade(0).ok());
    EXPECT_EQ(s.level, 1);
    EXPECT_EQ(player().gold(), gold);
}

TEST_F(SkillTreeTest, UpgradeCountsTheMissionAndAppliesPassivesAtOnce) {
    richPlayer(30);
    const int missionBefore = holder().missionData()->getMission("UP-SKILL")->done;
    skill("NORMAL-ATK").unlockNextSkill();
    player().reCalStat();
    const int hpBefore = player().hp();
    learn("ADD-HP");
    EXPECT_EQ(holder().missionData()->getMission("UP-SKILL")->done, missionBefore + 1);
    const int effect = holder().skillDefine()->getPassive("ADD-HP")->effectValue[1];
    ASSERT_GT(effect, 0);
    EXPECT_EQ(player().hp(), hpBefore + effect * hpBefore / 100);
    EXPECT_EQ(skills().getEffectASkill("ADD-HP"), effect);
}

TEST_F(SkillTreeTest, DamagesEffectsAndTexts) {
    EXPECT_EQ(skills().getDamageAskill("TORNADO"), 0);
    EXPECT_FALSE(skills().isLearedSkill("TORNADO"));
    EXPECT_TRUE(skills().isLearedSkill("NORMAL-ATK"));
    const SkillActive& attack = *holder().skillDefine()->getActive("NORMAL-ATK");
    EXPECT_EQ(skills().getDamageAskill("NORMAL-ATK"), attack.damages[1]);
    EXPECT_EQ(skills().getEffectASkill("ADD-GOLD"), 0);
    EXPECT_EQ(skills().getDamageAskill("NO-SUCH-SKILL"), 0);

    SkillActive a;
    a.detailSkill = "Deals #VALUE damage.";
    a.damages = {0, 25};
    a.coolDowns = {0, 8};
    EXPECT_EQ(a.getDetailSkill(1), "Deals <color=#33FF00FF>25</color> damage.");
    EXPECT_EQ(a.getCoolDown(1), "CoolDown: <color=#33FF00FF>8</color> sec");
    EXPECT_EQ(a.getDamage(5), 0); // beyond the table: logged, no crash
    SkillPassive p;
    p.detailSkill = "Max HP +#VALUE";
    p.effectValue = {0, 3, 5};
    EXPECT_EQ(p.getDetailSkill(2), "Max HP +<color=#33FF00FF>5%</color>");

    // The passive comes first when both kinds share a code.
    SkillDefine both;
    both.skillActives.push_back(a);
    both.skillActives.back().code = "X";
    both.skillPassives.push_back(p);
    both.skillPassives.back().code = "X";
    EXPECT_NE(dynamic_cast<const SkillPassive*>(both.getSkill("X")), nullptr);
    EXPECT_EQ(both.getSkill("Y"), nullptr);
}

} // namespace
