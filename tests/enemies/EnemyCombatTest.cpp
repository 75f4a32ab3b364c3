/*
 * Plays single enemies against a hero that does nothing, covering damage, scaling at spawn,
 * movement decisions, reactions to hits, returned damage and the boss bar. Enemies come from the
 * fixture: make() only sets one up, while spawn() also starts it. Random draws are forced just
 * before the call that uses them, and in the order it takes them. Clips and walks then run on as
 * the test engine's clock is advanced, and the tests read the clip name, the walk target and the
 * health.
 */
#include <cmath>
#include <vector>

#include "EnemiesFixture.h"
#include "platform/physics/BoxCollider2D.h"
#include "play/enemies/BossInfo.h"

namespace {

class EnemyCombatTest : public EnemiesFixture {
  protected:
    // An object carrying a hero attack tag, for trigger contacts.
    Collider2D& attackObject(const std::string& tag) {
        // The object stays inactive because the tests hand its collider straight to
        // onTriggerEnter2D, with no physics contact involved.
        GameObject& obj = SceneManager::createObject("attack-" + tag);
        obj.setActive(false);
        obj.setTag(tag);
        return obj.addComponent<BoxCollider2D>(Vec3{1.0f, 1.0f, 1.0f}, true);
    }
};

TEST_F(EnemyCombatTest, EachHeroAttackTagTakesItsDamageAfterDefenceWithForcedCriticals) {
    // Five different figures, so the damage taken tells which one a tag used: heroAtt 50,
    // mutilSkill 70, circle 90, Pet 40 and tornado 60.
    run().setDamageAtt(50);
    run().setDamageSkill2(70);
    run().setDamageSkill3(90);
    run().setDamagePet(40);
    run().setDamageRotation(60);
    struct Case {
        const char* tag;
        int defend;
        double roll; // below heroOneHit (15) is a critical
        int expected;
        bool pushed;
    };
    // A critical multiplies before defence is taken off: roll 14 gives 75 - 5 = 70. Roll 15 is
    // already an ordinary hit, so Pet does 40 - 5 = 35. Where defence exceeds the damage, as in 50
    // - 60 or 75 - 80, one point still goes through.
    const std::vector<Case> cases = {
        {"heroAtt", 5, 50, 45, false},   {"heroAtt", 5, 14, 70, false}, // 1.5 x 50 - 5
        {"heroAtt", 60, 50, 1, false},   {"heroAtt", 80, 0, 1, false},  // never below 1
        {"mutilSkill", 5, 99, 65, true}, {"circle", 20, 0, 115, true},  // 1.5 x 90 - 20
        {"Pet", 5, 15, 35, false},       {"tornado", 5, 30, 55, false},
    };
    placeHero(0.0f);
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.tag) + " roll " + std::to_string(c.roll));
        Enemy& e = make("BANDIT", 3.0f);
        e.setHp(1000);
        e.setDefence(c.defend);
        // Health must drop even while the enemy may not be interrupted.
        e.setCanGetHit(false);
        Random::forceNext({c.roll});
        e.onTriggerEnter2D(attackObject(c.tag));
        EXPECT_EQ(e.damageHit(), c.expected);
        EXPECT_EQ(e.hp(), 1000 - c.expected);
        // Gives the push time to finish before the position is read.
        t.advance(0.3f);
        // Knock-back takes the enemy half a unit away from the hero.
        EXPECT_NEAR(e.x(), c.pushed ? 3.5f : 3.0f, 1e-3f);
    }
    Enemy& e = make("BANDIT", 3.0f);
    e.setHp(1000);
    e.onTriggerEnter2D(attackObject("enemyAtt"));
    EXPECT_EQ(e.hp(), 1000) << "other tags do no damage";
}

// Death needs health to be used up before the hit is taken further: 10 - 10 leaves 0 and a living
// enemy, and one more point kills it.
TEST_F(EnemyCombatTest, ExactlyZeroHealthStaysAliveUntilTheNextHitAndPausedHitsAreIgnored) {
    placeHero(0.0f);
    Enemy& e = make("BANDIT", 3.0f);
    e.setHp(10);
    e.setDefence(0);
    run().setGamePaused(true);
    e.hit(50);
    EXPECT_EQ(e.hp(), 10);
    run().setGamePaused(false);
    Random::forceNext({99});
    e.hit(10);
    EXPECT_EQ(e.hp(), 0);
    EXPECT_FALSE(e.isDead());
    Random::forceNext({99});
    e.hit(1);
    EXPECT_TRUE(e.isDead());
}

// Growth is applied first and cut to a whole number, then the difficulty factor, 1.5 or 1.7, is
// applied and cut again. At level 3 and difficulty 2, defence is 20 x 1.331 = 26, then 26 x 1.7 =
// 44. Without the cut in between it would come to 45.
TEST_F(EnemyCombatTest, SpawnScalesByLevelThenDifficultyExceptInTestMode) {
    struct Case {
        int difficult;
        int level;
        int hp, damage, defend, exp;
    };
    // Row: hp 100, damage 40, defence 20, exp 10, growth 1.1.
    const std::vector<Case> cases = {
        {0, 0, 100, 40, 20, 10}, {0, 3, 133, 53, 26, 13}, {1, 0, 150, 60, 30, 15},
        {2, 0, 170, 68, 34, 17}, {2, 3, 226, 90, 44, 22}, {1, 3, 199, 79, 39, 19},
    };
    placeHero(0.0f);
    for (const Case& c : cases) {
        SCOPED_TRACE("difficulty " + std::to_string(c.difficult) + " level " + std::to_string(c.level));
        DataHolder::setDifficulty(c.difficult);
        Enemy& e = make("BANDIT", 3.0f, c.level);
        const EnemyDefine define{"BANDIT", 100, 40, 20, 10, 0.5f, 1.1f};
        // Replaces the row that make() took from the table, so the expected numbers don't move
        // when the shipped values are tuned.
        e.joinLevel(hero, false, &define);
        e.resetObjStart();
        EXPECT_EQ(e.hp(), c.hp);
        EXPECT_EQ(e.damage(), c.damage);
        EXPECT_EQ(e.defence(), c.defend);
        EXPECT_EQ(e.exp(), c.exp);
        EXPECT_EQ(e.damageBefore(), c.damage);
        // Speed is taken from the row as it is, at every level and difficulty tried here.
        EXPECT_FLOAT_EQ(e.speed(), 0.5f);
    }
    // On a test level the start leaves the health set by hand, here 7, instead of computing it
    // from the row.
    gm->markTestLevel();
    Enemy& kept = make("BANDIT", 3.0f, 3);
    kept.setHp(7);
    kept.resetObjStart();
    EXPECT_EQ(kept.hp(), 7);
}

TEST_F(EnemyCombatTest, EntryWalksToTheFarDoorSideAndDecisionsPickStandOffPoints) {
    placeHero(0.0f);
    Enemy& e = make("BANDIT", 10.0f);
    e.resetObjStart();
    EXPECT_FLOAT_EQ(e.posFollow(), 8.0f); // right door - 2, hero on its left
    EXPECT_FALSE(e.canGetHit());
    EXPECT_EQ(clip(e), "move");

    // An attack needs a distance strictly between distanceMin and distanceMax. Otherwise the first
    // draw is a stand-off distance from the hero on the enemy's side. If that point comes within 2
    // of a door, a second draw is used on the hero's other side: 7 + 1.5 = 8.5 is past 8, so the
    // target is 7 - 1.1 = 5.9.
    struct Case {
        float enemyX, heroX;
        std::vector<double> draws;
        bool attacks;
        float target;
    };
    // BANDIT: distanceMin 0.8, distanceMax 1.8; doors at -10 and 10.
    const std::vector<Case> cases = {
        {1.5f, 0.0f, {}, true, 0.0f},
        {0.8f, 0.0f, {1.2}, false, 1.2f},         // exactly distanceMin: no attack
        {-1.8f, 0.0f, {1.0}, false, -1.0f},       // exactly distanceMax on the left
        {9.5f, 7.0f, {1.5, 1.1}, false, 5.9f},    // 8.5 is within 2 of the right door: other side
        {-8.0f, -7.5f, {1.6, 1.2}, false, -6.3f}, // -9.1 is beyond the left limit
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("enemy " + std::to_string(c.enemyX) + " hero " + std::to_string(c.heroX));
        // Made but not started, so no entry walk sets a target before control() decides.
        Enemy& en = make("BANDIT", c.enemyX);
        placeHero(c.heroX);
        for (double d : c.draws)
            Random::forceNext({d});
        en.control();
        if (c.attacks) {
            EXPECT_EQ(clip(en), "attack");
        } else {
            EXPECT_EQ(clip(en), "move");
            EXPECT_NEAR(en.posFollow(), c.target, 1e-4f);
        }
        // The decision also refreshes the stored distance, whether it ends in an attack or a walk.
        EXPECT_FLOAT_EQ(en.distanceWithHero(), std::fabs(c.heroX - c.enemyX));
    }
}

TEST_F(EnemyCombatTest, TheFightGoesOnAfterAnAttackAndAfterAHitThroughDoneAndControl) {
    placeHero(0.0f);
    Enemy& e = make("BAT", 1.0f); // no hit reactions of its own
    e.control();
    ASSERT_EQ(clip(e), "attack");
    EXPECT_FALSE(e.canGetHit());
    // The attack's "done" opens the window in which a hit interrupts it.
    t.advance(0.6f);
    EXPECT_TRUE(e.canGetHit());
    e.setHp(1000);
    Random::forceNext({99});
    e.hit(10);
    EXPECT_EQ(clip(e), "hit");
    // The hit clip's "control" decides again: still in range, so it attacks.
    t.advance(0.55f);
    EXPECT_EQ(clip(e), "attack");
    // And without any hit, the attack's own "control" chains the next decision.
    placeHero(-5.0f);
    t.advance(0.75f);
    EXPECT_EQ(clip(e), "move");
    // The move's end decides again.
    t.advance(e.timeDistance() * e.speed() + 0.1f);
    EXPECT_NE(e.posFollow(), 0.0f);
    // With free draws the enemy may end up inside or outside its attack range, so both clips are
    // right.
    EXPECT_TRUE(clip(e) == "attack" || clip(e) == "move");
}

TEST_F(EnemyCombatTest, ReactionsRetreatOrStrikeBackAndStopOnceDead) {
    placeHero(0.0f);
    Enemy& wolf = make("WOLF", 1.0f); // avoidSkill
    wolf.setHp(1000);
    wolf.idle();
    // The first number is the critical roll and the second becomes the point the wolf retreats to.
    Random::forceNext({99, 4.0});
    wolf.hit(10);
    t.advance(0.45f);
    EXPECT_FLOAT_EQ(wolf.posFollow(), 4.0f);
    EXPECT_EQ(clip(wolf), "move");

    Enemy& bandit = make("BANDIT", 1.0f); // hadFightsback
    bandit.setHp(1000);
    bandit.idle();
    Random::forceNext({99});
    bandit.hit(10);
    t.advance(0.35f);
    EXPECT_EQ(clip(bandit), "attack");

    Enemy& dead = make("BANDIT", 1.0f);
    dead.setHp(1000);
    dead.idle();
    Random::forceNext({99});
    dead.hit(10);
    dead.die();
    // Longer than the 0.35 s after which the living bandit above strikes back, so a reaction still
    // pending at death would show here as another clip.
    t.advance(0.5f);
    EXPECT_EQ(clip(dead), "die");
}

TEST_F(EnemyCombatTest, ReturnedDamageComesBackThroughTheEnemysOwnDefence) {
    placeHero(0.0f);
    hero->setHp(1000);
    hero->setDefence(10);
    hero->setReturnDamage(0.5f);
    Enemy& e = make("BANDIT", 1.0f);
    e.setHp(1000);
    e.setDamage(40);
    e.setDefence(5);
    Random::forceNext({99, 99}); // the hero's heavy-hit roll, then the enemy's critical roll
    e.triggerHero();
    // The hero's defence of 10 leaves 30 of the enemy's 40 damage.
    EXPECT_EQ(hero->hp(), 1000 - 30);
    EXPECT_EQ(e.hp(), 1000 - 20);
}

TEST_F(EnemyCombatTest, TheBossBarFollowsItsBossAndIsForgottenOnceDestroyed) {
    placeHero(0.0f);
    GameObject& barObj = SceneManager::createObject("BossInfo");
    BossInfo& bar = barObj.addComponent<BossInfo>();
    // The bar has to exist before the boss is started, since the start is what gives it the boss's
    // total health.
    Enemy& boss = spawn("TYRANT", 3.0f, 0, true);
    ASSERT_EQ(BossInfo::current(), &bar);
    const int total = boss.hp();
    EXPECT_EQ(bar.totalHp(), total);
    EXPECT_FLOAT_EQ(bar.percent(), 1.0f);

    boss.setDefence(0);
    Random::forceNext({99}); // no critical
    // With no defence and no critical, the boss loses exactly this amount. The division drops any
    // remainder, so the expected share below is computed from the health left, not written as
    // 0.75.
    boss.hit(total / 4);
    EXPECT_EQ(boss.hp(), total - total / 4);
    EXPECT_FLOAT_EQ(bar.percent(), static_cast<float>(boss.hp()) / static_cast<float>(total));

    GameObject::destroy(barObj);
    // The bar is looked up again after the engine has run on, when the destroyed object is gone.
    t.advance(0.1f);
    EXPECT_EQ(BossInfo::current(), nullptr);
    Random::forceNext({99});
    boss.hit(1); // a boss with no bar left still takes its hits
    EXPECT_EQ(boss.hp(), total - total / 4 - 1);
}

} // namespace
