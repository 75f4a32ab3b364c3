/*
 * Checks which action each enemy class chooses from its distance to the hero and its random rolls,
 * and what the bosses' special moves do to damage, hit boxes, position and draw order. The fixture
 * puts the hero at x = 0 and places an enemy at a given distance. Tests queue the random draws,
 * call control() or an attack directly, and advance the engine's time to see the move finish.
 * Draws are taken in the order they were queued, so a changed order of rolls in an enemy class
 * changes the outcome here.
 */
#include <vector>

#include "EnemiesFixture.h"
#include "model/settings/AudioSettings.h"
#include "platform/physics/BoxCollider2D.h"
#include "play/enemies/Mutant.h"
#include "play/enemies/MutantShot.h"
#include "play/enemies/ShieldManBoss.h"
#include "play/enemies/ShieldManBox.h"
#include "play/enemies/SpearKnight.h"
#include "play/enemies/Tyrant.h"
#include "play/enemies/Warlord.h"

namespace {

class BossDecisionTest : public EnemiesFixture {
  protected:
    void SetUp() override {
        EnemiesFixture::SetUp();
        AudioSettings::setSound(0.0f); // no hit-sound rolls among the forced draws
        placeHero(0.0f);
    }
    // With the hero at x = 0, the position d is also the distance. The height is the enemy's own
    // ground level.
    Enemy& at(const std::string& code, float d) {
        Enemy& e = spawn(code, d, 0, true);
        e.gameObject().transform().setPosition({d, e.parts().groundY, 0.0f});
        return e;
    }
};

TEST_F(BossDecisionTest, EachClassDecidesByDistanceBandAndRoll) {
    // The draws are listed in the order the decision takes them; an empty list means that the
    // expected action needs no forced roll.
    struct Case {
        const char* code;
        float d;
        std::vector<double> draws;
        const char* clip;
    };
    // Several distances sit exactly on a limit, which belongs to the band further out. The Warlord
    // at 2.6 with roll 1 plays skill2 and not its plain attack, and the shield boss still charges
    // at 7.9 but moves at 8.0.
    const std::vector<Case> cases = {
        // Tyrant 1.0..2.6: dash or attack in range, blasts from anywhere else (also too close).
        {"TYRANT", 2.0f, {1, 0, 1.5}, "move"},
        {"TYRANT", 2.0f, {0}, "attack"},
        {"TYRANT", 5.0f, {1}, "skill"},
        {"TYRANT", 5.0f, {2, 2.0}, "move"},
        {"TYRANT", 0.5f, {0}, "skill"},
        // Warlord 1.0..2.6: laser / explosion / circle up to 4, circle or move up to 7, then only moves.
        {"WARLORD", 2.0f, {}, "attack"},
        {"WARLORD", 2.6f, {1}, "skill2"},
        {"WARLORD", 3.0f, {2}, "skill"},
        {"WARLORD", 3.0f, {3}, "skill3"},
        {"WARLORD", 4.0f, {1}, "skill3"},
        {"WARLORD", 4.0f, {2, 2.0}, "move"},
        {"WARLORD", 7.0f, {2.0}, "move"},
        // Spear knight 1.2..3.0: three moves in range; its skill from exactly distanceMax up to 8.
        {"SPEAR-KNIGHT", 2.0f, {0}, "attack"},
        {"SPEAR-KNIGHT", 2.0f, {1}, "skill"},
        {"SPEAR-KNIGHT", 2.0f, {2}, "skill2"},
        {"SPEAR-KNIGHT", 3.0f, {3}, "skill3"},
        {"SPEAR-KNIGHT", 3.0f, {4, 2.0}, "move"},
        {"SPEAR-KNIGHT", 8.0f, {2.0}, "move"},
        // Shield boss 1.0..2.4: charges up to 8; chaos boss 1.0..2.6 casts up to 7; swamp beast spits up
        // to 6.
        {"SHIELDMAN-BOSS", 2.0f, {1}, "skill"},
        {"SHIELDMAN-BOSS", 2.0f, {0}, "attack"},
        {"SHIELDMAN-BOSS", 7.9f, {}, "skill"},
        {"SHIELDMAN-BOSS", 8.0f, {2.0}, "move"},
        {"CHAOS-BOSS", 2.0f, {1}, "skill"},
        {"CHAOS-BOSS", 2.0f, {0}, "attack"},
        {"CHAOS-BOSS", 6.9f, {}, "skill"},
        {"CHAOS-BOSS", 7.0f, {2.0}, "move"},
        {"SWAMP-BEAST", 2.0f, {}, "attack"},
        {"SWAMP-BEAST", 5.9f, {}, "skill"},
        {"SWAMP-BEAST", 6.0f, {2.0}, "move"},
        // The common decision of the other classes; the automaton picks one of two attacks.
        {"BRUTE", 2.0f, {}, "attack"},
        {"BRUTE", 5.0f, {2.0}, "move"},
        {"AUTOMATON", 2.0f, {0}, "attack"},
        {"AUTOMATON", 2.0f, {1}, "skill"},
        {"MUTANT", 2.0f, {}, "attack"},
        {"SHIELDMAN", 1.5f, {}, "attack"},
        {"SHIELDMAN", 5.0f, {1.2}, "move"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.code) + " at " + std::to_string(c.d));
        Enemy& e = at(c.code, c.d);
        // Drops draws left over from spawning, so the first value of the case meets the first roll
        // of the decision.
        Random::clearForced();
        for (double v : c.draws)
            Random::forceNext({v});
        e.control();
        EXPECT_EQ(clip(e), c.clip);
        Random::clearForced();
        // The enemy is removed and time moves on a little before the next case spawns its own.
        GameObject::destroy(e.gameObject());
        t.advance(0.02f);
    }
}

TEST_F(BossDecisionTest, TyrantBlastsForLessAndItsDashEndsInItsStrike) {
    auto& e = static_cast<Tyrant&>(at("TYRANT", 5.0f));
    const int base = e.damageBefore();
    Random::forceNext({0});
    e.control();
    // The blast deals 80 percent of the base damage, cut down to a whole number.
    EXPECT_EQ(e.damage(), static_cast<int>(0.8f * static_cast<float>(base)));
    EXPECT_EQ(e.renderOrder(), 100);
    EXPECT_FALSE(e.canGetHit());

    e.gameObject().transform().setPosition({2.0f, e.parts().groundY, 0.0f});
    Random::forceNext({1, 1, 1.0}); // dash, behind the hero, one unit
    e.control();
    EXPECT_EQ(clip(e), "move");
    // The dash runs from 2.0 to -1.0, one unit behind the hero. Its length of three units is
    // multiplied by speed(), so speed() acts as seconds per unit and a larger value is slower.
    const float seconds = 3.0f * e.speed();
    t.advance(seconds + 0.05f);
    EXPECT_NEAR(e.x(), -1.0f, 1e-3f);
    EXPECT_EQ(clip(e), "skill2");

    e.attack();
    // A plain attack must undo what the blast changed, or the lower damage and the raised draw
    // order would stay.
    EXPECT_EQ(e.damage(), base);
    EXPECT_EQ(e.renderOrder(), -10);
}

TEST_F(BossDecisionTest, WarlordsThirdAttackIsAlwaysSpecialAndPlainPunchesRestoreItsBlow) {
    auto& w = static_cast<Warlord&>(at("WARLORD", 2.0f));
    ASSERT_EQ(w.authoredDamage(), 420) << "its authored damage, not the scaled one";
    // Remembered because the special attacks resize this same box and a later punch has to restore
    // it.
    const Vec3 punchBox = w.box()->size();
    w.attack();
    w.attack();
    EXPECT_EQ(clip(w), "attack");
    EXPECT_EQ(w.damage(), 420);
    EXPECT_EQ(w.renderOrder(), -100);
    // Two punches have been counted. The third attack rolls for a special, and 1 picks the
    // explosion: 420 * 1.5 = 630. The count returns to 0, so the attack after it is a punch again.
    Random::forceNext({1});
    w.attack();
    EXPECT_EQ(clip(w), "skill");
    EXPECT_EQ(w.damage(), 630);
    EXPECT_EQ(w.count(), 0);
    EXPECT_EQ(w.box()->size(), Warlord::explosiveBox);
    w.attack();
    EXPECT_EQ(clip(w), "attack");
    EXPECT_EQ(w.box()->size(), punchBox);

    placeHero(-3.0f);
    // The laser brings the boss to the hero's x and doubles the blow: 2 * 420 = 840.
    w.laser();
    EXPECT_EQ(w.damage(), 840);
    EXPECT_FLOAT_EQ(w.x(), -3.0f);
    EXPECT_EQ(w.box()->size(), Warlord::laserBox);

    w.energyCircle();
    EXPECT_EQ(w.damage(), 420);
    // The circle has its own hit box, which is on at 0.85 seconds and off again by 1.45.
    t.advance(0.85f);
    EXPECT_TRUE(w.boxSkillCircle()->activeSelf());
    t.advance(0.6f);
    EXPECT_FALSE(w.boxSkillCircle()->activeSelf());
}

TEST_F(BossDecisionTest, SpearKnightSpinsThroughTheHeroAndTurnsAround) {
    auto& k = static_cast<SpearKnight&>(at("SPEAR-KNIGHT", 2.0f));
    Random::forceNext({1});
    k.control();
    // During the spin the animation's hit box is the rotation box; the plain attack further down
    // has to hand the normal one back.
    EXPECT_EQ(k.animations()->boxFake(), k.boxRotation());
    t.advance(1.05f);
    // The spin carries the knight from 2 to -4, past the hero at 0, so it must turn to face it
    // again.
    EXPECT_NEAR(k.x(), -4.0f, 1e-3f);
    EXPECT_FLOAT_EQ(k.animations()->rotation().y, k.turnRotation().y) << "now facing the hero behind it";
    k.gameObject().transform().setPosition({2.0f, k.parts().groundY, 0.0f});
    Random::forceNext({0});
    k.control();
    EXPECT_EQ(k.animations()->boxFake(), k.boxNormal());
    EXPECT_FALSE(k.boxRotation()->activeSelf());
}

TEST_F(BossDecisionTest, ShieldChargeMovesFiveUnitsAndItsBoxDealsAThirdAndPushes) {
    auto& s = static_cast<ShieldManBoss&>(at("SHIELDMAN-BOSS", 5.0f));
    s.control();
    EXPECT_EQ(clip(s), "skill");
    // The charge covers five units towards the hero: 5 - 5 = 0.
    EXPECT_FLOAT_EQ(s.chargeTarget().x, 0.0f);
    t.advance(0.65f);
    EXPECT_NEAR(s.x(), 0.0f, 1e-3f);

    s.setDamage(90);
    hero->setHp(1000);
    hero->setDefence(10);
    GameObject& heroBody = SceneManager::createObject("heroBody");
    // The body stays inactive because it serves just as the argument of the direct trigger call
    // below.
    heroBody.setActive(false);
    heroBody.setTag("hero");
    Collider2D& body = heroBody.addComponent<BoxCollider2D>();
    s.boxSkill()->transform().setPosition({0.5f, 0.0f, 0.0f});
    Random::forceNext({99});
    s.boxSkill()->getComponent<ShieldManBox>()->onTriggerEnter2D(body);
    // A third of 90 is 30, and the hero's defence of 10 leaves 20.
    EXPECT_EQ(hero->hp(), 1000 - 20);
    t.advance(0.25f);
    // The box stands to the right of the hero, so the push goes left by half a unit.
    EXPECT_NEAR(hero->transform().position().x, -0.5f, 1e-3f);

    s.die();
    // Dying in the middle of a charge must switch the box off, or it could go on hurting the hero.
    EXPECT_FALSE(s.boxSkill()->activeSelf());
}

TEST_F(BossDecisionTest, MutantShotHurtsTheHeroButNotTheGround) {
    struct Case {
        const char* tag;
        int damageTaken;
    };
    for (const Case& c : {Case{"platform", 0}, Case{"hero", 95}}) {
        SCOPED_TRACE(c.tag);
        auto& m = static_cast<Mutant&>(at("MUTANT", 3.0f));
        m.setDamage(95);
        hero->setHp(1000);
        // Without defence the hero loses the full 95, so the expected loss equals the damage set
        // on the mutant.
        hero->setDefence(0);
        GameObject& target = SceneManager::createObject(std::string("target-") + c.tag);
        target.setTag(c.tag);
        target.transform().setPosition({0.0f, 0.7f, 0.0f});
        // A box two units wide and high around the hero's place, in the path of a shot coming from
        // x = 3.
        target.addComponent<BoxCollider2D>(Vec3{2.0f, 2.0f, 1.0f}, false);
        m.attack();
        t.advance(0.55f);
        MutantShot& shot = *m.objSkill();
        ASSERT_TRUE(shot.gameObject().activeSelf());
        m.setDead(true); // the mutant decides nothing more, so it fires no second shot
        // The shot is already visible but has not yet started to fly.
        EXPECT_FALSE(shot.isMove());
        run().setHeroGetOneHit(0); // no heavy hits on the hero
        t.advance(1.5f + 0.5f);
        EXPECT_FALSE(shot.isMove());
        // Both targets stop the shot and swap it for its impact effect; the cases differ in the
        // damage alone.
        EXPECT_FALSE(shot.parts().obj->activeSelf());
        EXPECT_TRUE(shot.parts().impact->activeSelf());
        EXPECT_EQ(hero->hp(), 1000 - c.damageTaken);
        t.advance(1.05f);
        EXPECT_FALSE(shot.gameObject().activeSelf());
        GameObject::destroy(target);
        GameObject::destroy(m.gameObject());
        t.advance(0.02f);
    }
}

TEST_F(BossDecisionTest, BruteStandsBehindTheHeroExceptWhenItSwings) {
    Enemy& b = at("BRUTE", 2.0f);
    b.attack();
    EXPECT_EQ(b.renderOrder(), 20);
    b.idle();
    EXPECT_EQ(b.renderOrder(), -100);
    // The brute answers a skill call with its attack clip.
    b.skill();
    EXPECT_EQ(clip(b), "attack");
}

} // namespace
