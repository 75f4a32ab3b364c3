/*
 * Checks the hero's numbers: what is read from the player's record, the skills and the bonuses
 * when the hero is built, and how blows, death and regeneration change health and the panel. The
 * record and skills must be set before the build, since the hero takes its figures from them
 * there. Damages are also published to the shared run, so the tests compare the hero's own values
 * with the run's. Rolls are forced before each blow that counts, which makes plain and heavy hits
 * predictable.
 */
#include "level/HeroFixture.h"

#include <vector>

#include "platform/core/Random.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "play/world/NumberDisplay.h"
#include "play/world/ScoreEffect.h"
#include "support/PlayerSetup.h"

namespace {

using HeroStats = HeroFixture;

TEST_F(HeroStats, ReadsRecordSkillTreeAndPublishesDamages) {
    learn("TORNADO");
    learn("FAST-PUNCH");
    learn("FAST-SHOOT");
    learn("SPIRIT-ORB"); // ENERGY-WAVE skipped: the last learned of the line wins
    learn("ADD-SPEED", 2);
    Hero& h = build();
    const int atk = player().atk();
    EXPECT_EQ(h.hp(), 1000);
    EXPECT_EQ(h.maxHp(), 1000);
    // The low mark is 15 percent of full health: 150 of 1000.
    EXPECT_EQ(h.lowHp(), 150);
    EXPECT_EQ(h.defence(), 30);
    EXPECT_EQ(h.numSkillActive(), 3);
    EXPECT_EQ(run().damageAtt(), atk + skills().getDamageAskill("NORMAL-ATK"));
    EXPECT_EQ(h.damage(), run().damageAtt());
    EXPECT_EQ(run().damageRotation(), atk + skills().getDamageAskill("TORNADO"));
    EXPECT_EQ(run().damageSkill2(), atk + skills().getDamageAskill("FAST-PUNCH"));
    EXPECT_EQ(run().damageSkill3(), atk + skills().getDamageAskill("SPIRIT-ORB"));
    // The base speed of 10 is raised by the skill's effect, read as a percentage at the learned
    // level of 2.
    EXPECT_EQ(h.speed(), static_cast<float>(10 + skills().getEffectASkill("ADD-SPEED") * 10 / 100));
    EXPECT_FALSE(h.returnDamage());
    EXPECT_EQ(panel->fullHealth(), 1000);
    EXPECT_TRUE(h.canAttack());
}

TEST_F(HeroStats, PanelShowsLevelAndExperienceShare) {
    setUpPlayer(player(), {{"level", 4}});
    // A separate call, because the experience needed for the next level depends on the level set
    // just before.
    setUpPlayer(player(), {{"exp", player().getNextLevelExp() / 2}});
    build();
    // The stored level counts from zero, so 4 is shown as 5.
    EXPECT_EQ(panel->parts().txtLevel->text(), "5");
    EXPECT_NEAR(panel->expPercent(), 0.5f, 0.01f);
    EXPECT_NEAR(panel->parts().imgEXP->fillAmount(), 0.5f, 0.01f);
    setUpPlayer(player(), {{"level", PlayerData::maxLevel}}); // no next level: a full bar, not a negative one
    panel->updateUIEXP();
    EXPECT_EQ(panel->expPercent(), 1.0f);
}

TEST_F(HeroStats, VideoBonusAddsTenPercentAndPowerUpEndDropsItFromDamagesOnly) {
    DataHolder::setWatchedVideoAddStat(true);
    setUpPlayer(player(), {{"hp", 1005}, {"def", 35}});
    Hero& h = build();
    const int plainAtt = h.attackDamageNormal();
    // Ten percent in whole numbers: 1005 gains 100 and not 100.5, and a defence of 35 gains 3.
    EXPECT_EQ(h.hp(), 1105);
    EXPECT_EQ(h.maxHp(), 1105);
    EXPECT_EQ(h.defence(), 38);
    EXPECT_EQ(h.baseDefence(), 38);
    EXPECT_EQ(run().damageAtt(), plainAtt + plainAtt / 10);
    EXPECT_EQ(h.damage(), run().damageAtt());

    h.powerUp();
    t.advance(Hero::powerUpAuraDelay + Hero::powerUpLength + 0.1f);
    EXPECT_FALSE(h.poweredUp());
    // The end of the power-up publishes the plain attack without the video bonus, while defence
    // falls back to 38, which still includes it.
    EXPECT_EQ(run().damageAtt(), plainAtt);
    EXPECT_EQ(h.defence(), 38);
}

TEST_F(HeroStats, TutorialHeroIsAlmostInvulnerableAndNeverRegenerates) {
    PlayerPrefs::setInt("theFirstGamePlay", 0);
    learn("RESTORE-HP");
    Hero& h = build();
    EXPECT_EQ(h.hp(), 999999);
    EXPECT_EQ(h.defence(), 99999);
    EXPECT_EQ(h.baseDefence(), 30);
    Random::forceNext({50, 0});
    h.hit(5000);
    // Against a defence of 99999 the blow of 5000 is worth nothing, but a hit takes at least 1.
    EXPECT_EQ(h.hp(), 999998);
    // Two full periods pass with RESTORE-HP learned, so health would have risen if regeneration
    // were running.
    t.advance(Hero::regenPeriod * 2 + 0.1f);
    EXPECT_EQ(h.hp(), 999998);
}

using HeroHit = HeroFixture;

TEST_F(HeroHit, DamageAfterDefenceWithHeavyHits) {
    struct Case {
        int blow;
        int defend;
        int roll;
        int taken;
        bool heavy;
    };
    // A roll below 10 makes the blow heavy: half is added before defence is taken off, so 100
    // against 30 costs 150 - 30 = 120 instead of 70. Rolls 9 and 10 test both sides of that limit.
    // The result is not allowed under 1, so 10 against 30 costs 1 even when heavy (15 - 30), and
    // so does a blow of 0.
    const std::vector<Case> cases = {
        {100, 30, 50, 70, false}, {100, 30, 5, 120, true}, {10, 30, 50, 1, false}, {10, 30, 0, 1, true},
        {100, 30, 10, 70, false}, {100, 30, 9, 120, true}, {0, 0, 50, 1, false},
    };
    Hero& h = build();
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.blow << " vs " << c.defend << " roll " << c.roll);
        h.setDefence(c.defend);
        h.setHp(1000);
        Random::forceNext({static_cast<double>(c.roll), 0});
        h.hit(c.blow);
        EXPECT_EQ(h.damageHit(), c.taken);
        EXPECT_EQ(h.hp(), 1000 - c.taken);
        EXPECT_EQ(h.lastHitRoll(), c.roll);
        ScoreEffect* shown = c.heavy ? h.oneHitEffect() : h.hitEffect();
        ASSERT_NE(shown->txtSave(), nullptr);
        EXPECT_EQ(shown->txtSave()->shownText(), std::to_string(c.taken));
        // Drops forced rolls left unused, so they cannot slip into the next case.
        Random::clearForced();
    }
    // The last case took 1, leaving 999 of 1000; whole-number division shows 99% and not 100%.
    EXPECT_EQ(panel->parts().txtHP->text(), std::to_string((1000 - 1) * 100 / 1000) + "%");
}

TEST_F(HeroHit, HitsIgnoredWhilePausedOrEndedAndAHitBreaksTheComboCount) {
    Hero& h = build();
    panel->comboCount();
    panel->comboCount();
    EXPECT_EQ(panel->comboMax(), 2);
    run().setGamePaused(true);
    h.hit(500);
    run().setGamePaused(false);
    run().setEndGame(true);
    h.hit(500);
    run().setEndGame(false);
    EXPECT_EQ(h.hp(), 1000);
    EXPECT_EQ(panel->combo(), 2);
    Random::forceNext({50, 0});
    // 130 less the defence of 30 takes exactly 100. The blow clears the running combo count but
    // leaves the best one reached.
    h.hit(130);
    EXPECT_EQ(h.hp(), 900);
    EXPECT_EQ(panel->combo(), 0);
    EXPECT_EQ(panel->comboMax(), 2);
    EXPECT_TRUE(h.parts().hitFlash->activeSelf());
}

TEST_F(HeroHit, DeathHidesAttackObjectsAndClosesTheGate) {
    Hero& h = build();
    h.attack();
    t.advance(0.17f); // punch frame: the attack object is out
    ASSERT_TRUE(h.animations()->parts().boxFake->activeSelf());
    Random::forceNext({50});
    h.hit(5000);
    EXPECT_TRUE(h.dead());
    // Health is not stopped at zero: it goes to -3970, and only the panel's percentage is held at
    // 0.
    EXPECT_EQ(h.hp(), 1000 - (5000 - 30));
    EXPECT_EQ(clip(), h.animations()->clips().dead);
    EXPECT_TRUE(h.parts().dieEffect->activeSelf());
    for (Transform* box : h.parts().attackBoxes)
        EXPECT_FALSE(box->gameObject().activeSelf()) << box->gameObject().name();
    EXPECT_EQ(panel->parts().txtHP->text(), "0%");
    EXPECT_FALSE(h.checkAction());
    const int hpAfter = h.hp();
    h.hit(100); // a dead hero takes no more blows
    EXPECT_EQ(h.hp(), hpAfter);
    t.advance(2.0f);
    EXPECT_EQ(clip(), h.animations()->clips().dead); // no "done" brings it back
}

TEST_F(HeroHit, RegenerationEveryFiveSecondsUpToFullHealth) {
    learn("RESTORE-HP");
    Hero& h = build();
    const int step = h.numHpRestore();
    ASSERT_GT(step, 0);
    // Starts one and a half steps below full. With a step of 10 that is 985, then 995 after one
    // period, and the next heal stops at 1000 instead of 1005.
    h.setHp(1000 - step - step / 2);
    t.advance(Hero::regenPeriod + 0.05f);
    EXPECT_EQ(h.hp(), 1000 - step / 2);
    run().setGamePaused(true);
    // A whole period goes by during the pause without healing.
    t.advance(Hero::regenPeriod);
    EXPECT_EQ(h.hp(), 1000 - step / 2);
    run().setGamePaused(false);
    t.advance(Hero::regenPeriod);
    EXPECT_EQ(h.hp(), 1000);
    t.advance(Hero::regenPeriod);
    EXPECT_EQ(h.hp(), 1000);
}

} // namespace
